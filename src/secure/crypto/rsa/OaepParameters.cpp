/*
 * Checks OAEP parameters, records them in one normal form, and converts them from and to an
 * encoded AlgorithmIdentifier. Decoding yields the identifiers' raw bytes as text, and
 * RecordOaepParameters accepts those as well as names, so decoded parameters go through the same
 * check as a caller's own. kFunctions holds the accepted choices and ties each one to its field,
 * its name and its identifier.
 */
#include "src/secure/crypto/rsa/OaepParameters.h"

#include "src/secure/crypto/digest/Digests.h"
#include "src/secure/crypto/rsa/Encodings.h"

namespace Tessara::Crypto {
namespace {

struct Function
{
    std::string_view OaepParameters::*field;
    std::string_view name;
    ByteItem oid;
};

// The only choice for each, in the order of their slots in kParameters.
constexpr Function kFunctions[] = {
    {&OaepParameters::hash, "sha1", AsItem(kSha1Oid)},
    {&OaepParameters::maskFunction, "mgf1", AsItem(kMgf1Oid)},
    {&OaepParameters::maskHash, "sha1", AsItem(kSha1Oid)},
    {&OaepParameters::source, "pSpecified", AsItem(kSpecifiedSourceOid)},
};

constexpr std::uint8_t kAllDefaults[] = {kAsnSequence, 0};

constexpr AsnTemplateEntry Oid(std::uint32_t slot)
{
    return {kAsnObjectIdentifier, AsnDecodeContent, AsnEncodeContent, slot};
}

// clang-format off
constexpr AsnTemplateEntry kAlgorithmIdentifier[] = {
    {kAsnSequence}, Oid(1), {kAsnAny | kAsnOptional, nullptr, nullptr, 2}, {kAsnEnd},
};

// Slots 1 to 4 follow the order of kFunctions and slot 5 is the label; the slot arrays of the
// decoder and the encoder rely on this.
constexpr AsnTemplateEntry kParameters[] = {
    {kAsnSequence},
        {kAsnTagged + 0}, {kAsnSequence}, Oid(1), {kAsnNull | kAsnOptional}, {kAsnEnd},
        {kAsnTagged + 1}, {kAsnSequence},
            Oid(2),
            {kAsnSequence}, Oid(3), {kAsnNull | kAsnOptional}, {kAsnEnd},
        {kAsnEnd},
        {kAsnTagged + 2}, {kAsnSequence},
            Oid(4),
            {kAsnOctetString | kAsnOptional, AsnDecodeContent, AsnEncodeContent, 5},
        {kAsnEnd},
    {kAsnEnd},
};
// clang-format on

std::string_view AsText(const ByteItem& item)
{
    return {reinterpret_cast<const char*>(item.data), item.length};
}

} // namespace

Status RecordOaepParameters(InfoHolder& holder, const InfoType& type, const OaepParameters& parameters)
{
    OaepRecord record{{}, InfoSha1, Sha1::kLength};
    for (const Function& function : kFunctions)
    {
        const std::string_view given = parameters.*function.field;
        // Null data means that the caller left the choice open. Otherwise the name or the
        // identifier's content is accepted, so "sha1" and the bytes 2B 0E 03 02 1A both end up
        // recorded as "sha1". The recorded name is a literal, so the caller's string need not
        // last.
        if (given.data() && given != function.name && given != AsText(function.oid))
            return kMalformedInfo;
        record.*function.field = function.name;
    }
    // An empty label stays unset in the record, which later makes EncodeOaepParameters choose the
    // short form.
    if (parameters.label.data && parameters.label.length != 0)
        KIT_TRY(holder.CopyItem(record.label, AsBytes(parameters.label)));
    return holder.RecordCopy(type, record);
}

Status DecodeOaepParameters(const ByteItem& encoding, OaepParameters& parameters)
{
    ByteItem algorithm;
    ByteItem inner;
    void* const outerSlots[] = {nullptr, &algorithm, &inner};
    KIT_TRY(DecodeItem(kAlgorithmIdentifier, encoding, outerSlots));
    if (!Equals(algorithm, kOaepOid))
        return kWrongAlgorithmInfo;
    // Cleared fields have null data, which RecordOaepParameters turns into the defaults, so an
    // empty sequence needs no further decoding.
    parameters = {};
    if (Equals(inner, kAllDefaults))
        return kOk;

    ByteItem oids[std::size(kFunctions)];
    void* const slots[] = {nullptr, &oids[0], &oids[1], &oids[2], &oids[3], &parameters.label};
    KIT_TRY(DecodeItem(kParameters, inner, slots));
    for (std::size_t i = 0; i < std::size(kFunctions); ++i)
        parameters.*kFunctions[i].field = AsText(oids[i]);
    return kOk;
}

Status EncodeOaepParameters(const OaepRecord& record, OwnedItem& encoding)
{
    OwnedItem spelledOut;
    if (record.label.length != 0)
    {
        const void* const slots[] = {
            nullptr, &kFunctions[0].oid, &kFunctions[1].oid, &kFunctions[2].oid, &kFunctions[3].oid, &record.label};
        KIT_TRY(KitDerEncode(kParameters, slots, &spelledOut));
    }
    const ByteItem algorithm = AsItem(kOaepOid);
    // Without a label nothing was spelled out, and the parameters become the two bytes of an empty
    // sequence, the form that DecodeOaepParameters tests for first.
    const ByteItem inner = AsItem(spelledOut.data ? AsBytes(spelledOut) : kAllDefaults);
    const void* const slots[] = {nullptr, &algorithm, &inner};
    return KitDerEncode(kAlgorithmIdentifier, slots, &encoding);
}

} // namespace Tessara::Crypto
