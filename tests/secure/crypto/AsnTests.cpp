/*
 * Drives the template-based BER decoder and DER encoder, checking output byte by byte and refusals
 * by exact status. A template is a flat array of entries, and an entry's slot number picks the
 * pointer, in an array given by the caller, that its value is read into or written from. The
 * Decode and Encode helpers wrap the two entry points for short checks. The last tests move up to
 * the key envelopes, first against libcrypto's own encodings and then with damaged input.
 */
#include "src/secure/crypto/asn/Asn.h"
#include "tests/secure/support/Allocations.h"
#include "tests/secure/support/ToolkitCalls.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace Tessara::Crypto::Test {
namespace {

constexpr AsnTemplateEntry kUnsigned[] = {{kAsnInteger, AsnDecodeUnsigned, AsnEncodeUnsigned}};
constexpr AsnTemplateEntry kSmall[] = {{kAsnInteger, AsnDecodeSmall, AsnEncodeSmall}};
constexpr AsnTemplateEntry kOctets[] = {{kAsnOctetString, AsnDecodeContent, AsnEncodeContent}};
constexpr AsnTemplateEntry kBits[] = {{kAsnBitString, AsnDecodeBitString, AsnEncodeBitString}};
constexpr AsnTemplateEntry kAnything[] = {{kAsnAny}};

// SEQUENCE { [0] INTEGER OPTIONAL, OCTET STRING, SEQUENCE OPTIONAL (as raw content) }
constexpr AsnTemplateEntry kRecord[] = {
    {kAsnSequence},
    {kAsnTagged | kAsnOptional, nullptr, nullptr, 1},
    {kAsnInteger, AsnDecodeSmall, AsnEncodeSmall, 2},
    {kAsnOctetString, AsnDecodeContent, AsnEncodeContent, 3},
    {kAsnSequence | kAsnOptional, AsnDecodeContent, AsnEncodeContent, 4},
    {kAsnEnd},
    {kAsnEnd},
};

// The consumed count is passed as null, so bytes after the first element are not reported here.
// The case ending in ffff shows that they do not fail the call.
Status Decode(const AsnTemplateEntry* entries, const Data& input, std::vector<void*> slots)
{
    return KitBerDecode(entries, 0, input.data(), input.size(), nullptr, slots.data());
}

// The encoding in hexadecimal, or the status in decimal.
std::string Encode(const AsnTemplateEntry* entries, std::vector<const void*> slots)
{
    OwnedItem out;
    const Status status = KitDerEncode(entries, slots.data(), &out);
    // Hexadecimal has two digits per byte, so a three-digit status such as 520 cannot be mistaken
    // for an encoding.
    return status == kOk ? ToHex(AsBytes(out)) : std::to_string(status);
}

std::string EncodeBytes(const AsnTemplateEntry* entries, const Data& value)
{
    const ByteItem item = AsItem(value);
    return Encode(entries, {&item});
}

TEST(ToolkitAsn, IntegersAreUnsignedAndMinimal)
{
    // A value whose top bit is set gains a leading zero so as not to read as negative: 0x80
    // becomes 00 80 with length 2, and 0xFFFF takes length 3.
    const std::pair<std::uint16_t, const char*> values[] = {
        {0, "020100"}, {0x7F, "02017f"}, {0x80, "02020080"}, {0x100, "02020100"}, {0xFFFF, "020300ffff"}};
    for (const auto& [value, encoding] : values)
    {
        // Starts at 1, which is not in the table, so a decoder that wrote nothing would fail even
        // for zero.
        std::uint16_t decoded = 1;
        EXPECT_EQ(Encode(kSmall, {&value}), encoding);
        EXPECT_EQ(Decode(kSmall, FromHex(encoding), {&decoded}), kOk);
        EXPECT_EQ(decoded, value);
    }
    std::uint16_t small = 0;
    // In turn: no content, a negative number, and 65536, which is one more than 16 bits hold.
    for (const char* refused : {"0200", "020180", "0203010000"})
        EXPECT_EQ(Decode(kSmall, FromHex(refused), {&small}), 524u) << refused;

    // Surplus leading zeros are dropped on reading, leaving 80. Writing drops them too, then puts
    // one back because of the top bit.
    const Data padded = FromHex("0203000080");
    ByteItem magnitude;
    EXPECT_EQ(Decode(kUnsigned, padded, {&magnitude}), kOk);
    EXPECT_EQ(ToHex(AsBytes(magnitude)), "80");
    EXPECT_EQ(EncodeBytes(kUnsigned, FromHex("000080")), "02020080");
}

TEST(ToolkitAsn, BitStringsCountTheirUnusedBits)
{
    const Data bytes = FromHex("ffff");
    // The length counts bytes. Unused bits are cleared on writing, so with three of them the last
    // ff becomes f8. Eight unused bits, or one in an empty string, are refused.
    const std::pair<AsnBitString, const char*> encodings[] = {{{bytes.data(), 2, 3}, "030303fff8"},
                                                              {{}, "030100"},
                                                              {{bytes.data(), 2, 8}, "520"},
                                                              {{bytes.data(), 0, 1}, "520"}};
    for (const auto& [bits, expected] : encodings)
        EXPECT_EQ(Encode(kBits, {&bits}), expected);

    // Prefilled, so that decoding an empty bit string has to reset all three fields.
    AsnBitString bits{bytes.data(), 2, 3};
    EXPECT_EQ(Decode(kBits, FromHex("030100"), {&bits}), kOk);
    EXPECT_TRUE(!bits.data && bits.length == 0 && bits.unusedBits == 0);
    for (const char* refused : {"0300", "030101", "030208ff"})
        EXPECT_EQ(Decode(kBits, FromHex(refused), {&bits}), 524u) << refused;
}

TEST(ToolkitAsn, LengthsTakeTheirShortestForm)
{
    // Up to 127 the length is one octet. Above that, 80 plus the number of length octets comes
    // first: 300 is 0x012c and gives 82 01 2c.
    const std::pair<std::size_t, std::string> headers[] = {
        {127, "047f"}, {128, "048180"}, {300, "0482012c"}, {65536, "0483010000"}};
    for (const auto& [length, header] : headers)
    {
        const std::string encoding = EncodeBytes(kOctets, Data(length));
        ByteItem content;
        EXPECT_TRUE(encoding == header + std::string(2 * length, '0')) << length;
        EXPECT_EQ(Decode(kOctets, FromHex(encoding), {&content}), kOk);
        EXPECT_EQ(content.length, length);
    }
}

TEST(ToolkitAsn, ReadsBerAndNamesWhatIsWrong)
{
    // Among the refusals, 3085 fails for having five length octets although the value is just 3,
    // 0480 because a primitive element cannot have indefinite length, and 3004 because one of its
    // four bytes remains after the octet string.
    const std::pair<const char*, Status> cases[] = {
        {"3008 a003 020107 0401aa", kOk},
        {"3080 a080 020107 0000 0401aa 3080 3080 0000 0000 0000", kOk},
        {"308400000004 048101aa ffff", kOk},
        {"", kAsnTruncated},
        {"3004 0401aa", kAsnTruncated},
        {"3084ffffffff 0401aa", kAsnTruncated},
        {"3082 00", kAsnTruncated},
        {"3080 0401aa 00", kAsnTruncated},
        {"3085 0000000003 0401aa", kAsnMalformed},
        {"3005 0480aa0000", kAsnMalformed},
        {"3004 0401aa 00", kAsnContentLeftOver},
        {"300a a005 020107 0500 0401aa", kAsnContentLeftOver},
        {"3005 a003 020107", kAsnElementMissing},
        {"3003 0201aa", kAsnWrongIdentifier},
    };
    for (const auto& [hex, expected] : cases)
    {
        const Data input = FromHex(hex);
        std::uint16_t number = 0;
        ByteItem octets;
        ASSERT_EQ(Decode(kRecord, input, {nullptr, nullptr, &number, &octets, nullptr}), expected) << hex;
        if (expected == kOk)
        {
            EXPECT_EQ(ToHex(AsBytes(octets)), "aa") << hex;
            // The third byte is a0 where the optional [0] wrapper is present. Without the wrapper,
            // number must keep its initial 0.
            EXPECT_EQ(number, input[2] == kAsnTagged ? 7 : 0) << hex;
        }
    }
}

TEST(ToolkitAsn, MeasuresLongTagsAndAnyDepth)
{
    // Recursion once per level would need half a million stack frames here, so a change to the
    // measuring code must not introduce it.
    constexpr std::size_t kDepth = 500'000;
    Data input;
    for (std::size_t i = 0; i < kDepth; ++i)
        input.insert(input.end(), {0xBF, 0x81, 0x01, 0x80});
    // Two zero bytes close each level, and one spare byte follows the element: 3,000,001 bytes go
    // in and 3,000,000 are consumed.
    input.resize(input.size() + 2 * kDepth + 1);
    ByteItem whole;
    void* const slots[] = {&whole};
    std::uint32_t consumed = 0;
    EXPECT_EQ(KitBerDecode(kAnything, 0, input.data(), input.size(), &consumed, slots), kOk);
    EXPECT_EQ(consumed, input.size() - 1);
    EXPECT_EQ(whole.length, consumed);
    EXPECT_EQ(Decode(kAnything, FromHex("1f8181"), {&whole}), kAsnTruncated);
}

TEST(ToolkitAsn, WritesOptionalElementsAndSortsASet)
{
    const Data bytes = FromHex("0500");
    const ByteItem item = AsItem(bytes);
    const std::uint16_t numbers[] = {7, 0x100, 3};
    // A null slot omits an optional element. Omitting the [0] wrapper also omits the integer
    // inside it, even though slot 2 is set. A null slot for the required octet string gives 520.
    EXPECT_EQ(Encode(kRecord, {nullptr, &item, numbers, &item, &item}), "300da0030201070402050030020500");
    EXPECT_EQ(Encode(kRecord, {nullptr, nullptr, numbers, &item, nullptr}), "300404020500");
    EXPECT_EQ(Encode(kRecord, {nullptr, nullptr, numbers, nullptr, nullptr}), "520");

    const auto number = [](std::uint32_t slot) { return AsnTemplateEntry{kAsnInteger, nullptr, AsnEncodeSmall, slot}; };
    // DER sorts a SET by encoded bytes, not template order. 0x100 follows 7 because its length
    // octet is 02 rather than 01.
    const AsnTemplateEntry set[] = {{kAsnSet}, {kAsnAny, nullptr, nullptr, 1}, number(2), number(3), number(4),
                                    {kAsnEnd}};
    EXPECT_EQ(Encode(set, {nullptr, &item, &numbers[0], &numbers[1], &numbers[2]}), "310c020103020107020201000500");

    const AsnTemplateEntry longTag[] = {{0x1F, nullptr, AsnEncodeContent}};
    EXPECT_EQ(Encode(longTag, {&item}), "520");
}

template <class T>
Data PeerEncoding(int (*write)(const T*, unsigned char**), const T* value)
{
    // An i2d function given null returns the length, and otherwise advances the pointer it writes
    // through, hence two calls and a separate cursor.
    Data encoding(write(value, nullptr));
    unsigned char* cursor = encoding.data();
    write(value, &cursor);
    return encoding;
}

void ExpectRoundTrip(decltype(&DecodePrivateKeyInfo) decode, decltype(&EncodePrivateKeyInfo) encode,
                     const Data& encoding)
{
    const ByteItem whole = AsItem(encoding);
    ByteItem algorithm, parameters, key;
    ASSERT_EQ(decode(&algorithm, &parameters, &key, &whole), kOk);
    // The algorithm comes back as bare content, while the parameters keep their tag and length, 06
    // 08.
    EXPECT_EQ(ToHex(AsBytes(algorithm)), "2a8648ce3d0201");
    EXPECT_EQ(ToHex(AsBytes(parameters)), "06082a8648ce3d030107");
    FailEachAllocation([&] {
        OwnedItem again;
        return encode(&again, &algorithm, &parameters, &key) == kOk && KitItemEqual(&again, &whole);
    });
}

TEST(ToolkitAsn, EnvelopesOfLibcryptoComeBackTheSame)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<PKCS8_PRIV_KEY_INFO, decltype(&PKCS8_PRIV_KEY_INFO_free)> info(EVP_PKEY2PKCS8(key.get()),
                                                                                         PKCS8_PRIV_KEY_INFO_free);
    ExpectRoundTrip(DecodeSubjectPublicKeyInfo, EncodeSubjectPublicKeyInfo, PeerEncoding(i2d_PUBKEY, key.get()));
    ExpectRoundTrip(DecodePrivateKeyInfo, EncodePrivateKeyInfo, PeerEncoding(i2d_PKCS8_PRIV_KEY_INFO, info.get()));
}

TEST(ToolkitAsn, EnvelopesCheckTheirVersionAndBits)
{
    // The third row declares ten bytes but holds nine, giving 525. A wrong unused-bit count,
    // version 1 and a stray last byte give 524.
    const struct
    {
        decltype(&DecodePrivateKeyInfo) decode;
        const char* hex;
        Status expected;
    } cases[] = {
        {DecodeSubjectPublicKeyInfo, "3009 3003 06012a 030200aa", kOk},
        {DecodeSubjectPublicKeyInfo, "3009 3003 06012a 030201aa", 524},
        {DecodeSubjectPublicKeyInfo, "300a 3003 06012a 030200aa", 525},
        {DecodePrivateKeyInfo, "300f 020100 3003 06012a 0401aa a0023000", kOk},
        {DecodePrivateKeyInfo, "300b 020101 3003 06012a 0401aa", 524},
        {DecodePrivateKeyInfo, "300c 020100 3003 06012a 0401aa 00", 524},
    };
    for (const auto& test : cases)
    {
        const Data input = FromHex(test.hex);
        const ByteItem whole = AsItem(input);
        // No row carries parameters, and the check below shows that the item is then left as it
        // was. A caller has to preset it to recognise their absence.
        ByteItem algorithm, parameters = whole, key;
        EXPECT_EQ(test.decode(&algorithm, &parameters, &key, &whole), test.expected) << test.hex;
        EXPECT_EQ(parameters.data, whole.data);
    }
}

} // namespace
} // namespace Tessara::Crypto::Test
