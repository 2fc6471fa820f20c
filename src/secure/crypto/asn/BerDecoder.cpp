/*
 * Walks a template and the BER input side by side and leaves pointers into that input in the
 * slots. KitBerDecode starts a Decoder at the root entry; Decode compares the identifier, has
 * ReadElement find the extent, goes through the children and then stores the element itself.
 * Children see only their parent's content, so they cannot read beyond it. The recursion follows
 * the template's depth, not the input's.
 */
#include "src/secure/crypto/asn/AsnCodec.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

constexpr std::size_t kMaxLengthBytes = 4;
constexpr std::size_t kEndMarkerLength = 2;

struct Header
{
    std::size_t size = 0;
    // Stays 0 for the indefinite form until ReadElement has measured the content.
    std::size_t contentLength = 0;
    bool indefinite = false;
};

// May be more than the input holds.
std::size_t IdentifierSize(Bytes input)
{
    if (input.empty() || (input[0] & kAsnLongTag) != kAsnLongTag)
        return 1;
    // A long tag ends with the first octet below 80, so 1F 81 05 has size 3. If there is no such
    // octet, the result is one more than the input's size, which ReadHeader answers as truncated.
    const auto last = std::find_if(input.begin() + 1, input.end(), [](std::uint8_t byte) { return byte < 0x80; });
    return last - input.begin() + 1;
}

Status ReadHeader(Bytes input, Header& header)
{
    header = {IdentifierSize(input)};
    // Also catches empty input. Past this check header.size stays within the input, so the
    // subtractions below cannot wrap.
    if (header.size >= input.size())
        return kAsnTruncated;
    const std::uint8_t form = input[header.size++];
    header.indefinite = form == kAsnLongLength;
    if (header.indefinite)
        return input[0] & kAsnConstructedBit ? kOk : kAsnMalformed;

    if (form < kAsnLongLength)
        header.contentLength = form;
    else
    {
        const std::size_t lengthBytes = form - kAsnLongLength;
        if (lengthBytes > kMaxLengthBytes)
            return kAsnMalformed;
        if (lengthBytes > input.size() - header.size)
            return kAsnTruncated;
        // After 82, the octets 01 2C give 1 << 8 | 2C, which is 300.
        for (const std::uint8_t byte : input.subspan(header.size, lengthBytes))
            header.contentLength = header.contentLength << 8 | byte;
        header.size += lengthBytes;
    }
    return header.contentLength <= input.size() - header.size ? kOk : kAsnTruncated;
}

// Counts the open elements instead of recursing, because the input decides how deep they go.
Status MeasureIndefinite(Bytes content, std::size_t& length)
{
    Bytes rest = content;
    for (std::size_t open = 1; open != 0;)
    {
        // A definite element is stepped over whole; an indefinite one has length 0 here, so only
        // its header is passed and its content comes next. For 02 01 05 00 00 the walk passes
        // three octets, then the marker closes the last open element, and the length is 5 - 0 - 2
        // = 3. Input that ends too early stops the loop as truncated.
        Header header;
        if (const Status status = ReadHeader(rest, header))
            return status;
        if (header.indefinite)
            ++open;
        else if (rest[0] == 0 && rest[1] == 0)
            --open;
        rest = rest.subspan(header.size + header.contentLength);
    }
    length = content.size() - rest.size() - kEndMarkerLength;
    return kOk;
}

class Decoder
{
public:
    Decoder(void* const* slots, std::uint32_t callbackParameter) : m_slots(slots), m_parameter(callbackParameter) {}

    // Moves `input` past the element, unless that is optional and absent.
    Status Decode(const AsnTemplateEntry* entry, Bytes& input) const
    {
        // Empty input does not count as different, so ReadElement answers for it.
        const bool differs = !input.empty() && IdentifierOf(*entry) != kAsnAny && IdentifierOf(*entry) != input[0];
        if (differs && IsOptional(*entry))
            return kOk;
        AsnElement element{.callbackParameter = m_parameter};
        if (const Status status = ReadElement(input, element))
            return status;
        // Tested after reading, so a broken element is reported as truncated or malformed first.
        if (differs)
            return kAsnWrongIdentifier;
        input = input.subspan(element.encoding.size());

        if (const Status status = DecodeChildren(Descendants(entry), element.content))
            return status;
        return Store(*entry, element);
    }

private:
    Status DecodeChildren(std::span<const AsnTemplateEntry> entries, Bytes content) const
    {
        // The valueIndex of a kAsnEnd defaults to 0 and would name some other entry's slot.
        const auto isWanted = [this](const AsnTemplateEntry& entry) {
            return IdentifierOf(entry) != kAsnEnd && m_slots[entry.valueIndex];
        };
        // When no slot is wanted at any depth, the content is not looked at, and errors in its
        // structure go unreported.
        if (std::none_of(entries.begin(), entries.end(), isWanted))
            return kOk;
        for (const auto* child = entries.data(); child != entries.data() + entries.size(); child = SkipElement(child))
        {
            // Once the content is used up, the remaining entries must all be optional.
            const Status whenAbsent = IsOptional(*child) ? kOk : kAsnElementMissing;
            if (const Status status = content.empty() ? whenAbsent : Decode(child, content))
                return status;
        }
        return content.empty() ? kOk : kAsnContentLeftOver;
    }

    Status Store(const AsnTemplateEntry& entry, const AsnElement& element) const
    {
        void* slot = m_slots[entry.valueIndex];
        if (slot && entry.decode)
            return entry.decode(element, slot);
        if (slot)
            *static_cast<ByteItem*>(slot) = AsItem(element.encoding);
        return kOk;
    }

    void* const* m_slots;
    std::uint32_t m_parameter;
};

} // namespace

Status ReadElement(Bytes input, AsnElement& element)
{
    Header header;
    Status status = ReadHeader(input, header);
    if (status == kOk && header.indefinite)
        status = MeasureIndefinite(input.subspan(header.size), header.contentLength);
    if (status != kOk)
        return status;
    element.content = input.subspan(header.size, header.contentLength);
    // The end marker belongs to the encoding but not to the content; without it the next sibling
    // would be read from the marker.
    element.encoding = input.first(header.size + header.contentLength + (header.indefinite ? kEndMarkerLength : 0));
    return kOk;
}

Status KitBerDecode(const AsnTemplateEntry* entries, std::uint32_t callbackParameter, const std::uint8_t* input,
                    std::uint32_t inputLength, std::uint32_t* consumed, void* const* slots)
{
    Bytes rest(input, input ? inputLength : 0);
    const Status status = Decoder(slots, callbackParameter).Decode(entries, rest);
    // Bytes after the element are no error; a caller finds them by comparing this with
    // inputLength. It is 0 when an optional root is absent.
    if (status == kOk && consumed)
        *consumed = inputLength - static_cast<std::uint32_t>(rest.size());
    return status;
}

} // namespace Tessara::Crypto
