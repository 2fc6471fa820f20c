#pragma once

#include "platform/host/UtilitiesLib/ResourceManager.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/host/UtilitiesLib/TStringBlock.h"
#include "platform/windows/CodePage.h"

#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Util {

// The host's 8-bit string: reference-counted, copied on write. Its members are inline, so the host and the bridge each
// compile their own and only the blocks cross between them.
//
// A null text is an empty one everywhere. The counts are not atomic: two threads must not share a block.
class TString
{
public:
    TString() : m_text(GetEmptyString()) {}
    TString(const char* text) : TString(text, 0) {}
    // At most `length` characters; 0 takes them all.
    TString(const char* text, std::size_t length);
    TString(const std::string& text) : TString(text.c_str()) {}
    explicit TString(const wchar_t* text);
    TString(const TString& other) : m_text(other.Block()->Share()->Characters()) {}
    TString(TString&& other) noexcept : m_text(std::exchange(other.m_text, GetEmptyString())) {}
    ~TString() { Release(); }

    TString& operator=(const TString& other);
    TString& operator=(const char* text);
    // At most `length` characters; less than 1 clears.
    void Assign(const char* text, int length);
    // Empties the string but keeps the capacity of an unshared block.
    void Clear();
    // Empties the string and lets go of its block.
    void Release();

    const char* c_str() const { return Block()->Characters(); }
    std::size_t Length() const { return Block()->Length(); }
    bool IsEmpty() const { return Length() == 0; }
    operator std::string_view() const { return {c_str(), Length()}; }

    friend bool operator==(const TString& left, const TString& right) { return left.View() == right.View(); }
    friend bool operator==(const TString& left, const char* right) { return left.View() == (right ? right : ""); }
    friend auto operator<=>(const TString& left, const TString& right) { return left.View() <=> right.View(); }

    // The text may lie inside this string.
    void Append(const TString& other);
    TString& operator+=(const TString& other);
    TString& operator+=(const char* text);
    TString operator+(const TString& other) const { return TString(*this) += other; }
    TString operator+(const char* text) const { return TString(*this) += text; }

    // A count of -1 runs to the end. A start outside the text gives the empty string.
    TString Mid(std::int64_t start, std::int64_t count = -1) const;
    // Both give the number of occurrences. Inserted text is not searched again.
    int Remove(char character, CaseSensitivity mode);
    int Replace(const char* pattern, const char* replacement, CaseSensitivity mode);

    // As FormatStringV; strings and enumerators may be passed as they are.
    template <class... Arguments>
    void Format(const char* format, const Arguments&... arguments)
    {
        AssignFormatted(format, Printable(arguments)...);
    }
    template <class... Arguments>
    void Format(const TString& format, const Arguments&... arguments)
    {
        AssignFormatted(format.c_str(), Printable(arguments)...);
    }

    // A failure is logged and leaves the string as it was.
    void LoadStringA(HINSTANCE module, WORD group, WORD entry);

    // Leaves the block unshared, with room for `minSize` bytes. With `discard` a shared text is not copied.
    void MakeWritable(bool discard, std::size_t minSize);
    // A pointer for host calls that write into the string. ReleaseBuffer then takes up the new length.
    char* GetBuffer();
    void ReleaseBuffer();

    // The characters of this module's shared empty block.
    static char* GetEmptyString();

private:
    std::string_view View() const { return *this; }
    // A caller may have left the pointer null.
    TStringBlock* Block() const { return TStringBlock::Of(m_text ? m_text : GetEmptyString()); }
    void Adopt(TStringBlock* block);
    // `room` is the least size to make writable; by default the written text with its terminator.
    void Write(std::size_t position, const char* text, std::size_t length, std::size_t room = 0);
    void AssignFormatted(const char* format, ...);

    char* m_text;
};

inline char* TString::GetEmptyString()
{
    // Never freed: the host may still hold strings that point here when the module is gone.
    static char* const empty = [] {
        TStringBlock* block = TStringBlock::Allocate(TStringBlock::SizeFor(1));
        block->flags |= TStringBlock::kStatic;
        return block->Characters();
    }();
    return empty;
}

inline TString::TString(const char* text, std::size_t length) : TString()
{
    if (!text || !*text)
        return;
    const std::size_t used = length ? strnlen(text, length) : std::strlen(text);
    Adopt(TStringBlock::Allocate(TStringBlock::SizeFor(std::max(used, length) + 1)));
    std::memcpy(m_text, text, used);
    Block()->SetLength(used);
}

inline TString::TString(const wchar_t* text) : TString()
{
    const int count = text && *text ? WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr) : 0;
    if (count == 0)
        return;
    Adopt(TStringBlock::Allocate(TStringBlock::SizeFor(static_cast<std::size_t>(count) + 1)));
    if (WideCharToMultiByte(CP_ACP, 0, text, -1, m_text, count, nullptr, nullptr))
        Block()->SetLength(std::strlen(m_text));
    else
        Release();
}

inline void TString::Adopt(TStringBlock* block)
{
    Block()->Release();
    m_text = block->Characters();
}

inline void TString::Release()
{
    Adopt(TStringBlock::Of(GetEmptyString()));
}

inline void TString::MakeWritable(bool discard, std::size_t minSize)
{
    TStringBlock* block = Block();
    if (!block->IsShared())
    {
        if (minSize > block->Capacity())
            m_text = block->Grow(minSize)->Characters();
    }
    else if (discard || block->IsStatic())
        Adopt(TStringBlock::Allocate(TStringBlock::SizeFor(std::max<std::size_t>(minSize, 1))));
    else
        Adopt(block->Copy(minSize));
}

// Keeps the first `position` characters and ends the string with `text`.
inline void TString::Write(std::size_t position, const char* text, std::size_t length, std::size_t room)
{
    // Growing moves an unshared block, and with it a text that lies inside. A shared one stays with its other holders.
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(text) - reinterpret_cast<std::uintptr_t>(c_str());
    const bool movesAlong = offset < Length() && !Block()->IsShared();
    MakeWritable(position == 0, std::max(room, position + length + 1));
    std::memmove(m_text + position, movesAlong ? m_text + offset : text, length);
    Block()->SetLength(position + length);
}

inline TString& TString::operator=(const TString& other)
{
    if (m_text != other.m_text)
        Adopt(other.Block()->Share());
    return *this;
}

inline TString& TString::operator=(const char* text)
{
    if (text == m_text)
        return *this;
    if (text && *text)
        Write(0, text, std::strlen(text));
    else
        Release();
    return *this;
}

inline void TString::Assign(const char* text, int length)
{
    if (!text || !*text || length < 1)
        return Clear();
    // The room asked for is the caller's count, however short the text turns out to be.
    const auto wanted = static_cast<std::size_t>(length);
    Write(0, text, strnlen(text, wanted), wanted + 1);
}

inline void TString::Clear()
{
    if (!IsEmpty())
        Write(0, "", 0);
}

inline void TString::Append(const TString& other)
{
    if (other.IsEmpty())
        return;
    if (IsEmpty())
        *this = other;
    else
        Write(Length(), other.c_str(), other.Length());
}

inline TString& TString::operator+=(const TString& other)
{
    Append(other);
    return *this;
}

inline TString& TString::operator+=(const char* text)
{
    if (text && *text)
        Write(Length(), text, std::strlen(text));
    return *this;
}

inline TString TString::Mid(std::int64_t start, std::int64_t count) const
{
    const auto length = static_cast<std::int64_t>(Length());
    if (start < 0 || start >= length || (count < 1 && count != -1))
        return {};
    const std::int64_t rest = length - start;
    return {c_str() + start, static_cast<std::size_t>(count == -1 ? rest : std::min(count, rest))};
}

// In place: a shared block is copied first, as any write copies it, and keeps the copy's size.
inline int TString::Remove(char character, CaseSensitivity mode)
{
    if (character == '\0')
        return 0;
    int count = 0;
    for (std::size_t start = 0; const char* found = FindCharacter(c_str(), character, start, mode); ++count)
    {
        start = static_cast<std::size_t>(found - c_str());
        MakeWritable(false, 1);
        const std::size_t length = Length();
        std::memmove(m_text + start, m_text + start + 1, length - start);
        Block()->lengthPlusOne = length;
    }
    return count;
}

inline int TString::Replace(const char* pattern, const char* replacement, CaseSensitivity mode)
{
    std::string result;
    const char* rest = c_str();
    int count = 0;
    for (; const char* found = FindString(rest, pattern, 0, mode); ++count)
    {
        result.append(rest, found).append(replacement ? replacement : "");
        rest = found + std::strlen(pattern);
    }
    if (count)
    {
        result.append(rest);
        Write(0, result.data(), result.size());
    }
    return count;
}

inline void TString::AssignFormatted(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    char* text = FormatStringV(format, arguments);
    va_end(arguments);
    if (text)
    {
        *this = text;
        GetMemoryManager().Free(text);
    }
}

inline void TString::LoadStringA(HINSTANCE module, WORD group, WORD entry)
{
    constexpr int kOptions = 319;
    constexpr const char* kName = "Util::TString<char,class Util::TStringAllocator<char> >::LoadStringA";
    TString text;
    Status status;
    GetResourceManager().LoadStringA(module, group, entry, text, status, kOptions);
    if (status.Succeeded())
        *this = text;
    LocalOps(SourceContext(__FILE__, __LINE__, kName, kName)).Report(status);
}

inline char* TString::GetBuffer()
{
    // A copy made while the buffer was out shares the flag along with the block, so the flag alone proves nothing.
    MakeWritable(false, 1);
    Block()->flags |= TStringBlock::kBufferOut;
    return m_text;
}

inline void TString::ReleaseBuffer()
{
    TStringBlock* block = Block();
    if (block->flags & TStringBlock::kBufferOut)
    {
        block->flags &= ~TStringBlock::kBufferOut;
        block->SetLength(std::strlen(m_text));
    }
}

} // namespace Util
