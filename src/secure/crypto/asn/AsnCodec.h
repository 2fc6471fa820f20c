#pragma once

#include "src/secure/crypto/asn/Asn.h"

#include <initializer_list>

// What the decoder, the encoder and the element callbacks share.
namespace Tessara::Crypto {

constexpr std::uint8_t kAsnConstructedBit = 0x20;
constexpr std::uint8_t kAsnLongTag = 0x1F;
constexpr std::uint8_t kAsnLongLength = 0x80;

constexpr std::uint16_t IdentifierOf(const AsnTemplateEntry& entry)
{
    return entry.flags & 0x1FF;
}

constexpr bool IsOptional(const AsnTemplateEntry& entry)
{
    return entry.flags & kAsnOptional;
}

constexpr bool IsConstructed(const AsnTemplateEntry& entry)
{
    return entry.flags & kAsnConstructedBit;
}

// The entries of all that an element contains; its next child is at SkipElement of the one before.
std::span<const AsnTemplateEntry> Descendants(const AsnTemplateEntry* entry);
const AsnTemplateEntry* SkipElement(const AsnTemplateEntry* entry);

// Finds the extent of the element at the start of the input.
Status ReadElement(Bytes input, AsnElement& element);

// Writes elements one after another or, without a target, only measures them.
class AsnEncoder
{
public:
    explicit AsnEncoder(std::uint8_t* target = nullptr) : m_target(target) {}

    // An element whose content is the pieces, in order.
    Status Write(std::uint16_t identifier, std::initializer_list<Bytes> pieces);
    Status Encode(const AsnTemplateEntry* entry, const void* const* slots);

    std::uint64_t Size() const { return m_size; }

private:
    void Append(Bytes bytes);
    Status WriteHeader(std::uint16_t identifier, std::uint64_t contentLength);
    Status EncodeConstructed(const AsnTemplateEntry* entry, const void* const* slots);
    Status EncodeChildren(const AsnTemplateEntry* entry, const void* const* slots);

    std::uint8_t* m_target;
    std::uint64_t m_size = 0;
};

} // namespace Tessara::Crypto
