/*
 * Writes a template's values as DER by running the same walk twice, once with an encoder that only
 * counts and once with one that has a target. Encode decides what each entry contributes: nothing,
 * a callback's output, a header with children, or an encoding that is copied as it stands.
 * EncodeConstructed measures its children with an encoder of its own before writing their header.
 * The passes must agree on every size, because the buffer is allocated from the first.
 */
#include "src/secure/crypto/asn/AsnCodec.h"

#include <algorithm>
#include <array>

// A header needs its content's length, so everything is measured first and then written straight into the result:
// there is one allocation, and no piece of a key is ever held anywhere else.
namespace Tessara::Crypto {
namespace {

// Moves the last child of a SET, from `lastAt` on, to its place among the sorted ones before it.
Status SortIn(MutableBytes children, std::size_t lastAt)
{
    const Bytes last = children.subspan(lastAt);
    AsnElement sibling;
    std::size_t place = 0;
    // Stops at the first sibling that is greater, so equal ones keep their order: 02 01 05
    // arriving after 04 01 AA moves to place 0. A child that wrote nothing is an empty range, and
    // the rotation then changes nothing.
    for (; place < lastAt; place += sibling.encoding.size())
    {
        if (ReadElement(children.subspan(place, lastAt - place), sibling) != kOk)
            return kAsnBadUsage;
        if (std::lexicographical_compare(last.begin(), last.end(), sibling.encoding.begin(), sibling.encoding.end()))
            break;
    }
    std::rotate(children.begin() + place, children.begin() + lastAt, children.end());
    return kOk;
}

} // namespace

void AsnEncoder::Append(Bytes bytes)
{
    // There is no check against the target's end; the measuring pass is what makes the space
    // sufficient.
    if (m_target)
        KitMemCopy(m_target + m_size, bytes.data(), bytes.size());
    m_size += bytes.size();
}

Status AsnEncoder::WriteHeader(std::uint16_t identifier, std::uint64_t contentLength)
{
    // All low five bits set announce a tag number in further octets, which this encoder does not
    // write.
    if ((identifier & kAsnLongTag) == kAsnLongTag)
        return kAsnBadUsage;
    if (contentLength > UINT32_MAX)
        return kAsnOverflow;
    const auto length = static_cast<std::uint32_t>(contentLength);
    // DER wants the shortest form: 127 is 7F, 200 has 8 bits and becomes 81 C8, and 300 has 9 bits
    // and becomes 82 01 2C.
    const std::size_t lengthBytes = length < kAsnLongLength ? 0 : (std::bit_width(length) + 7) / 8;
    const std::uint8_t start[] = {static_cast<std::uint8_t>(identifier),
                                  static_cast<std::uint8_t>(lengthBytes == 0 ? length : kAsnLongLength + lengthBytes)};
    std::array<std::uint8_t, sizeof length> bigEndian;
    StoreWord<std::endian::big>(bigEndian.data(), length);
    Append(start);
    Append(Bytes(bigEndian).last(lengthBytes));
    return kOk;
}

Status AsnEncoder::Write(std::uint16_t identifier, std::initializer_list<Bytes> pieces)
{
    std::uint64_t length = 0;
    for (const Bytes piece : pieces)
        length += piece.size();
    if (const Status status = WriteHeader(identifier, length))
        return status;
    for (const Bytes piece : pieces)
        Append(piece);
    return kOk;
}

Status AsnEncoder::Encode(const AsnTemplateEntry* entry, const void* const* slots)
{
    const void* slot = slots[entry->valueIndex];
    // The order of these tests matters. An optional SEQUENCE needs a slot that is not null to be
    // written at all, yet without a callback that slot's value is not read, and its children
    // supply the content.
    if (!slot && IsOptional(*entry))
        return kOk;
    if (slot && entry->encode)
        return entry->encode(*this, IdentifierOf(*entry), slot);
    if (IsConstructed(*entry) && !entry->encode)
        return EncodeConstructed(entry, slots);
    if (!slot)
        return kAsnValueMissing;
    Append(AsBytes(*static_cast<const ByteItem*>(slot)));
    return kOk;
}

Status AsnEncoder::EncodeConstructed(const AsnTemplateEntry* entry, const void* const* slots)
{
    // Each level measures again while writing, so the callback of a value inside one SEQUENCE runs
    // three times under KitDerEncode: once in the first pass and twice in the second.
    AsnEncoder content;
    if (const Status status = content.EncodeChildren(entry, slots))
        return status;
    if (const Status status = WriteHeader(IdentifierOf(*entry), content.Size()))
        return status;
    if (m_target)
        return EncodeChildren(entry, slots);
    m_size += content.Size();
    return kOk;
}

Status AsnEncoder::EncodeChildren(const AsnTemplateEntry* entry, const void* const* slots)
{
    const auto entries = Descendants(entry);
    const std::size_t contentAt = m_size;
    for (const auto* child = entries.data(); child != entries.data() + entries.size(); child = SkipElement(child))
    {
        const std::size_t childAt = m_size;
        Status status = Encode(child, slots);
        // DER orders the elements of a SET by their encodings. Sorting needs the written bytes and
        // does not change the size, so the measuring pass leaves it out.
        if (status == kOk && m_target && IdentifierOf(*entry) == kAsnSet)
            status = SortIn({m_target + contentAt, m_target + m_size}, childAt - contentAt);
        if (status != kOk)
            return status;
    }
    return kOk;
}

Status KitDerEncode(const AsnTemplateEntry* entries, const void* const* slots, ByteItem* out)
{
    *out = {};
    AsnEncoder measure;
    if (const Status status = measure.Encode(entries, slots))
        return KitMapAsnStatus(status);
    // A ByteItem's length has 32 bits, while the count has 64 and can show the excess.
    if (measure.Size() > UINT32_MAX)
        return KitMapAsnStatus(kAsnOverflow);

    // The result reaches `out` only after the second pass succeeds, so a failure in either leaves
    // it empty.
    SecureBuffer encoding;
    if (!encoding.Reset(measure.Size()))
        return KitMapAsnStatus(kAsnNoMemory);
    if (const Status status = AsnEncoder(encoding.data()).Encode(entries, slots))
        return KitMapAsnStatus(status);
    *out = encoding.Release();
    return kOk;
}

} // namespace Tessara::Crypto
