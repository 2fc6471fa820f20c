// The Inverse of every secure object, under every combination of flags: on arbitrary bytes, on a message of its own
// with some of them changed, and on a well-formed RSA block around arbitrary bytes.

#include "fuzz/Require.h"
#include "src/secure/objects/AESEncryption.h"
#include "src/secure/objects/CreateHash.h"
#include "src/secure/objects/PBKDF2Crypto.h"
#include "src/secure/objects/RFC1113Encode.h"
#include "src/secure/objects/RSAAESEncryption.h"
#include "src/secure/objects/RSAEncryption.h"
#include "standin/control/Calls.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace SCE;
using namespace Tessara::Crypto;

namespace {

// A 1024-bit pair that was made for this target and protects nothing.
constexpr std::string_view kPublicKey =
    "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDSPlIRjcSqXtNjyvcKWITYRBoWKTDcJaSNEtWBaGd/JwySA38RVqbuGZUyZSdy0qgZbG8E"
    "gd1TYn6yRpWMxOrL69beGodFrJIJSNgH57Jl+cZTuS2ZzgcxnhWOTB9OCfzy3jJlR8dJS4jVyReNOVXI0UMwmAzO0DnqH7b/S20qnQIDAQAB";
constexpr std::string_view kPrivateKey =
    "MIICdfUULJOUAxpscisG7a1KBNFXIKPBOjJbwaXcJbZKZhYAQHG+OiWIsFzz37NW1jkYlOyZNaPbNKfjtA8M0YNtI31sGKNGxyAQak8TcEOp"
    "J3LSqBlsbwSB3VNifrJGlYzE6svr1t4ah0WskglI2AfnsmX5xlO5LZnOBzGeFY5MH04J/PLeMmVHx0lLiNXJF405VcjRQzCYDM7QOeoftv9L"
    "bSqdAgMBAAECgYBgEFu9a5KV6hgau+2fC40/p/Znc9DAdm62iwmFRKgtoDENMo3H5VkG6CeUzEV3IKvwWexsGc6AQDv1x2yj0oIZcO7IZGHt"
    "XUCJVbkh3WFKx5OgmsbTN0bGVZb0DNtsjHVC+3uANaXX23TAVnHrGe7ksy1D+175Vt9sK++h2kcgfQJBAPFshyN2jb4+eTEc2FnRpjboSjW5"
    "smi1/3gLSOccLMP+gvVGnYCTGmW976TTkpaQ9n+xya9j2YAWhQMyUhJz9DsCQQDe790mHcZk9Aov+OEAZinbAZl3fTAsLypma5Q1oSwHcUN9"
    "zD7oQyyAWEjC5hJ0YcjR8K3nI35fPONB6c393acHAkEAgbDxb8WSI27gH9gFCUssZTaoFvBovQN3937obO6fxbIFm8mRdq6PcbR09jCKAMRj"
    "Bvn1BHk5MCvozGzN1gfgXQJAfFh5lysAX4qmq/87MIfLTLZlrPoMhniAQ8Q5VHhjIHuSU3Y6mD3vcl7LprnBDV0FL+P4e3WWpPRHJZqNJM4e"
    "vQJBAOZWfPLEwk9IPi/pjXB/MZLNLLV7ZDtohN0mQU2UyL732s9gIpDzXPLJ4UT4JYTnetwGDhYo8CKOT7Gri80wPNo=";

// One object to try, and what may be demanded of it.
struct Kind
{
    SecureObject (*make)();
    std::int32_t variant = kVariantDefault;
    // False exempts the kind from the check in DamageAMessage that an opened message equals its
    // plain text.
    bool encrypts = true;
};

// A class with two variants stands here once for each, so that picking an entry also picks the
// variant.
constexpr Kind kKinds[] = {
    {MakeSecureObject<RSAEncryption>},
    {MakeSecureObject<AESEncryption>},
    {MakeSecureObject<AES256Encryption>},
    {MakeSecureObject<AES256CNGEncryption>, kVariantCngCbc},
    {MakeSecureObject<AES256CNGEncryption>, kVariantCngGcm},
    {MakeSecureObject<RSAAESEncryption>},
    {MakeSecureObject<RSAAES256Encryption>},
    {MakeSecureObject<RSAAES256CNGEncryption>, kVariantCngCbc},
    {MakeSecureObject<RSAAES256CNGEncryption>, kVariantCngGcm},
    {.make = MakeSecureObject<RFC1113Encode>, .encrypts = false},
    {.make = MakeSecureObject<CreateHash, InfoSha256>, .encrypts = false},
    {.make = MakeSecureObject<PBKDF2Crypto>, .encrypts = false},
};

// The mask for a random 32-bit number: each of these bits falls either way, and no other reaches
// an object. A new flag goes untried until it is added here.
constexpr std::uint32_t kAllFlags =
    FlagCipher | FlagDigestBlock | FlagEncoded | FlagVersionSignature | FlagKeyBlockWithoutIv | FlagDerivedKey;

// The pointer borrows the text's storage, so the text must outlive its use.
const std::uint8_t* BytesOf(std::string_view text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

// The sender has the private key: its padding is not random, so a finding can be repeated.
SecureObject Make(const Kind& kind, std::uint32_t flags, bool sending)
{
    SecureObject object = kind.make();
    object->SetAlgorithm(Field::kRsaAlgorithm, sending ? InfoRsaPkcs1Private : InfoRsaPkcs1Public);
    object->SetWord(Field::kFlags, flags, 0);
    object->SetWord(Field::kVariant, static_cast<std::uint32_t>(kind.variant), 0);
    // Both sides get the same vector and symmetric key; only the RSA key and its algorithm depend
    // on the direction. Every kind is given all three, whether or not it uses them.
    const std::pair<std::uint32_t, std::string_view> material[] = {
        {Field::kIv, "vector"}, {Field::kKey, "key"}, {Field::kEncodedKey, sending ? kPrivateKey : kPublicKey}};
    for (const auto& [field, value] : material)
        object->SetBytes(field, BytesOf(value), static_cast<std::uint32_t>(value.size()));
    return object;
}

// Runs Process or Inverse, whichever member is passed. The result is empty whenever no buffer
// comes back, so a refusal and a success without output look the same to the caller.
std::optional<std::string> Run(const SecureObject& object, decltype(&ISecureObject::Process) operation,
                               const std::string& input)
{
    std::uint8_t* output = nullptr;
    std::uint32_t length = 0;
    const ResultCode code =
        (*object.*operation)(BytesOf(input), static_cast<std::uint32_t>(input.size()), &output, &length, nullptr);
    // The caller owns the returned buffer; this frees it once the bytes are copied into the
    // string.
    const std::unique_ptr<std::uint8_t[]> owner(output);
    Require(!output || code == kSuccess);
    return output ? std::optional(std::string(output, output + length)) : std::nullopt;
}

// Seals a plain text as the sender, edits the result as the input directs, and opens it as the
// receiver. A kind that refuses to seal under these flags ends the attempt without a finding.
void DamageAMessage(FuzzedDataProvider& input, const Kind& kind, std::uint32_t flags)
{
    // The leading "x" keeps the plain text from ever being empty.
    const std::string plain = "x" + input.ConsumeRandomLengthString(100);
    const auto message = Run(Make(kind, flags, true), &ISecureObject::Process, plain);
    if (!message)
        return;
    std::string damaged = *message;
    // Each pass takes at least the byte for the length, so the loop ends even when the message has
    // shrunk to nothing.
    while (input.remaining_bytes() != 0)
    {
        const auto position = input.ConsumeIntegralInRange<std::size_t>(0, damaged.size());
        const auto length = input.ConsumeIntegralInRange<std::size_t>(0, 16);
        // A position equal to the size appends, and a length past the end is cut: in 10 bytes,
        // position 8 with length 16 replaces the last two.
        damaged.replace(position, length, input.ConsumeRandomLengthString(16));
    }

    const auto opened = Run(Make(kind, flags, false), &ISecureObject::Inverse, damaged);
    // An unchanged message, whether no edit was made or the edits cancelled out, must open. A
    // changed one may be refused, and if it opens it must give the plain text only when a digest
    // block was asked for.
    const bool mustBePlain = damaged == *message || (opened && (flags & FlagDigestBlock));
    Require(!kind.encrypts || !mustBePlain || opened == plain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    standin::StopJournalling();
    FuzzedDataProvider input(data, size);
    // The order of these reads is the format of a saved input: moving one gives existing inputs
    // another meaning.
    const Kind kind = input.PickValueInArray(kKinds);
    const std::uint32_t flags = input.ConsumeIntegral<std::uint32_t>() & kAllFlags;
    if (input.ConsumeBool())
    {
        DamageAMessage(input, kind, flags);
        return 0;
    }

    std::string message;
    if (input.ConsumeBool())
    {
        // The block is encoded just when the receiver's flags say so. A 1024-bit modulus has 128
        // bytes and PKCS #1 padding takes at least 11, which leaves 117 for the content; value()
        // throws if a content of any length up to that is refused.
        const SecureObject wrapper = Make({MakeSecureObject<RSAEncryption>}, FlagCipher | (flags & FlagEncoded), true);
        message = Run(wrapper, &ISecureObject::Process, input.ConsumeRandomLengthString(117)).value();
    }
    // Without a block the message is arbitrary bytes alone. The result is dropped, as nothing is
    // known of the right answer: only Run's own rule and the absence of a crash are tested.
    Run(Make(kind, flags, false), &ISecureObject::Inverse, message + input.ConsumeRemainingBytesAsString());
    return 0;
}
