#pragma once

#include "src/secure/Buffer.h"
#include "src/secure/ResultCode.h"

#include <memory>

namespace SCE {

// What SetWord, SetBytes and SetAlgorithm can set. An object ignores the fields that it does not have.
namespace Field {
// SetWord
constexpr std::uint32_t kIdAndVersion = 0;
constexpr std::uint32_t kFlags = 9;
constexpr std::uint32_t kVariant = 11;
constexpr std::uint32_t kKeyLength = 13;
constexpr std::uint32_t kModulusBits = 19;
constexpr std::uint32_t kIterations = 23;
// SetBytes
constexpr std::uint32_t kIv = 1;
constexpr std::uint32_t kKey = 2;
constexpr std::uint32_t kPublicPieces = 3;  // to 5
constexpr std::uint32_t kPrivatePieces = 6; // to 8
constexpr std::uint32_t kEncodedKey = 21;
constexpr std::uint32_t kSalt = 22;
// SetAlgorithm
constexpr std::uint32_t kDigestAlgorithm = 10;
constexpr std::uint32_t kCipherAlgorithm = 11;
constexpr std::uint32_t kRsaAlgorithm = 12;
} // namespace Field

// Which parts a message has.
constexpr std::uint32_t FlagCipher = 0x1;                // the data is encrypted
constexpr std::uint32_t FlagDigestBlock = 0x10;          // an encrypted digest of the data goes before it
constexpr std::uint32_t FlagEncoded = 0x100;             // each part is RFC 1113 text of its own
constexpr std::uint32_t FlagVersionSignature = 0x1000;   // the property's id and version go first
constexpr std::uint32_t FlagKeyBlockWithoutIv = 0x10000; // an RSA-wrapped key travels without its IV
constexpr std::uint32_t FlagDerivedKey = 0x100000;       // the key is a digest of the one given after this flag

// Which AES an object uses.
constexpr std::int32_t kVariantDefault = -1; // the toolkit's, with the length of the key
constexpr std::int32_t kVariantAes256 = 1;
constexpr std::int32_t kVariantCngCbc = 2;
constexpr std::int32_t kVariantCngGcm = 3;

constexpr bool IsCngVariant(std::int32_t variant)
{
    return variant == kVariantCngCbc || variant == kVariantCngGcm;
}

constexpr std::uint32_t kKeyPieceCount = 3;

// One recipe over a byte string, in both directions. Use an object from one thread at a time.
class ISecureObject
{
public:
    virtual ~ISecureObject() = default;

    // Destroys an object made by MakeSecureObject.
    void Release() { delete this; }

    // With kSuccess, *output is a new array that the caller frees with delete[]; otherwise both outputs are untouched.
    // `keyFile` names an RSA key in RFC 1113 text, which goes before the configured ones; it may be null or empty.
    virtual ResultCode Process(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                               std::uint32_t* outputLength, const char* keyFile) = 0;
    // A one-way object answers kSuccess and gives no output.
    virtual ResultCode Inverse(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                               std::uint32_t* outputLength, const char* keyFile);

    // These copy what they are given. A value that could not be kept makes every later operation fail.
    virtual void SetAlgorithm(std::uint32_t /*selector*/, Crypto::InfoAccessor /*type*/) {}
    virtual void SetBytes(std::uint32_t /*field*/, const std::uint8_t* /*bytes*/, std::uint32_t /*length*/) {}
    virtual void SetWord(std::uint32_t /*field*/, std::uint32_t /*value*/, std::uint32_t /*second*/) {}

protected:
    // The frame of every operation: the body turns a copy of the input into the result, which the caller then gets.
    template <class Body>
    static ResultCode Operate(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                              std::uint32_t* outputLength, const Body& body)
    {
        Buffer data(input, inputLength);
        if (!data)
            return kOutOfMemory;
        SCE_TRY(body(data));
        return Deliver(data, output, outputLength);
    }

private:
    static ResultCode Deliver(const Buffer& result, std::uint8_t** output, std::uint32_t* outputLength);
};

// Puts a step's result in the place of its input, or answers `failure` when there is no result.
ResultCode Advance(Buffer& data, Buffer result, ResultCode failure);

struct Releaser
{
    void operator()(ISecureObject* object) const { object->Release(); }
};
using SecureObject = std::unique_ptr<ISecureObject, Releaser>;

// Empty when memory runs out.
template <class Object, auto... arguments>
SecureObject MakeSecureObject()
{
    return SecureObject(new (std::nothrow) Object(arguments...));
}

} // namespace SCE
