/*
 * Translates the codec's statuses for two kinds of caller, and gives the decoder and the encoder
 * one shared reading of a template. A template is a flat array, so its nesting has to be worked
 * out from the flags: SkipElement finds where an element's entries stop, and Descendants builds on
 * that to give what lies inside.
 */
#include "src/secure/crypto/asn/AsnCodec.h"

namespace Tessara::Crypto {
namespace {

constexpr std::pair<Status, Status> kToolkitStatuses[] = {
    {kAsnNoEncoderMemory, kNoMemory},
    {kAsnTruncated, kBadLength},
    {kAsnMalformed, kBadData},
    {kAsnOverflow, kOutputTooSmall},
    {kAsnNoMemory, kNoMemory},
    {kAsnBadUsage, kUnexpectedFailure},
    {kAsnElementMissing, kBadData},
    {kAsnContentLeftOver, kBadData},
    {kAsnWrongIdentifier, kBadData},
    {kAsnNoReader, kBadData},
    {kAsnValueMissing, kUnexpectedFailure},
};

constexpr std::pair<Status, MethodStatus> kMethodStatuses[] = {
    {kAsnTruncated, MethodStatus::BadLength},     {kAsnMalformed, MethodStatus::BadData},
    {kAsnOverflow, MethodStatus::OutputTooSmall}, {kAsnNoMemory, MethodStatus::NoMemory},
    {kAsnBadUsage, MethodStatus::Unexpected},
};

template <class Result, std::size_t count>
Result Translate(Status status, const std::pair<Status, Result> (&table)[count])
{
    for (const auto& [codec, result] : table)
    {
        if (codec == status)
            return result;
    }
    // A status without a row keeps its number.
    return static_cast<Result>(status);
}

bool IsClosedByEnd(const AsnTemplateEntry& entry)
{
    return IdentifierOf(entry) == kAsnSequence || IdentifierOf(entry) == kAsnSet || (entry.flags & kAsnImplicitList);
}

} // namespace

Status KitMapAsnStatus(Status status)
{
    return Translate(status, kToolkitStatuses);
}

MethodStatus KitAsnToMethodStatus(Status status)
{
    return Translate(status, kMethodStatuses);
}

bool KitItemEqual(const ByteItem* a, const ByteItem* b)
{
    return a->length == b->length && KitMemCompare(a->data, b->data, a->length) == 0;
}

const AsnTemplateEntry* SkipElement(const AsnTemplateEntry* entry)
{
    // With SEQUENCE, INTEGER, tagged, OCTET STRING and kAsnEnd at 0 to 4, skipping entry 0 answers
    // 5. Skipping the tagged entry at 2 answers 4, as it wraps one element and has no kAsnEnd of
    // its own. A list that lacks its kAsnEnd would send the loop past the array.
    const AsnTemplateEntry* next = entry + 1;
    if (!IsClosedByEnd(*entry))
        return IsConstructed(*entry) ? SkipElement(next) : next;
    while (IdentifierOf(*next) != kAsnEnd)
        next = SkipElement(next);
    return next + 1;
}

std::span<const AsnTemplateEntry> Descendants(const AsnTemplateEntry* entry)
{
    // The closing kAsnEnd is left out, and a primitive entry gives an empty range.
    return {entry + 1, SkipElement(entry) - (IsClosedByEnd(*entry) ? 1 : 0)};
}

} // namespace Tessara::Crypto
