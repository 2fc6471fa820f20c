#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"

#include "standin/control/Calls.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kFirstCapacity = 4096;
constexpr std::size_t kTagPunctuation = std::size("<></>") - 1;
constexpr std::size_t kLongestEntity = std::size("&quot;") - 1;
constexpr std::size_t kLongestNumber = std::size("-2147483648") - 1;

constexpr auto kEntities = [] {
    std::array<const char*, 256> entities{};
    entities['"'] = "&quot;";
    entities['&'] = "&amp;";
    entities['\''] = "&apos;";
    entities['<'] = "&lt;";
    entities['>'] = "&gt;";
    return entities;
}();

// These write into room that is already reserved, and give the new end.

char* Put(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

char* PutTag(char* out, std::string_view opening, std::string_view name)
{
    return Put(Put(Put(out, opening), name), ">");
}

char* PutEscaped(char* out, std::string_view text)
{
    for (const char character : text)
    {
        if (const char* entity = kEntities[static_cast<unsigned char>(character)]) [[unlikely]]
            out = Put(out, entity);
        else
            *out++ = character;
    }
    return out;
}

} // namespace

CMorvBuffer::~CMorvBuffer()
{
    std::free(m_text);
}

inline char* CMorvBuffer::Reserve(std::size_t room)
{
    if (const std::size_t needed = m_size + room + 1; needed > m_capacity) [[unlikely]]
    {
        // realloc moves a large block by remapping its pages, where a std::string would copy it.
        const std::size_t capacity = std::max({needed, 2 * m_capacity, kFirstCapacity});
        void* const grown = std::realloc(m_text, capacity);
        if (!grown)
            throw std::bad_alloc();
        m_text = static_cast<char*>(grown);
        m_capacity = capacity;
    }
    return m_text + m_size;
}

inline void CMorvBuffer::EndAt(char* end)
{
    *end = '\0';
    m_size = static_cast<std::size_t>(end - m_text);
}

// The one call that is journalled: a document has too many elements for each to be.
CMorvXMLBuilder::CMorvXMLBuilder()
{
    standin::Record("CMorvXMLBuilder::CMorvXMLBuilder");
}

void CMorvXMLBuilder::AddAggregate(std::string_view name)
{
    m_buffer.EndAt(PutTag(m_buffer.Reserve(name.size() + kTagPunctuation), "<", name));
}

void CMorvXMLBuilder::EndAggregate(std::string_view name)
{
    m_buffer.EndAt(PutTag(m_buffer.Reserve(name.size() + kTagPunctuation), "</", name));
}

void CMorvXMLBuilder::AddStringElement(std::string_view name, std::string_view value)
{
    char* const out = m_buffer.Reserve(2 * name.size() + kTagPunctuation + kLongestEntity * value.size());
    m_buffer.EndAt(PutTag(PutEscaped(PutTag(out, "<", name), value), "</", name));
}

void CMorvXMLBuilder::AddIntElement(std::string_view name, LONG value)
{
    char* const out = PutTag(m_buffer.Reserve(2 * name.size() + kTagPunctuation + kLongestNumber), "<", name);
    m_buffer.EndAt(PutTag(std::to_chars(out, out + kLongestNumber, value).ptr, "</", name));
}
