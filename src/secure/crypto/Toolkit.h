#pragma once

#include "src/secure/crypto/Status.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The cryptographic toolkit, as its callers see it. Create an algorithm object, set its info, do the same for a key
// where one is needed, then Init, any number of Update, Final; Init again restarts. After a failed Init the object
// refuses Update and Final until an Init succeeds. A key must outlive the operations initialised with it.
//
// Output goes to (out, outLen, maxOut): *outLen receives the length produced, or the length needed with
// kOutputTooSmall, and no more than maxOut bytes are written. Nothing throws, and there is no writable global state:
// separate objects may be used on separate threads.
namespace Tessara::Crypto {

struct AlgorithmObject;
struct KeyObject;
struct InfoType;
struct MethodRecord;

struct ByteItem
{
    const std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
};

// Long operations call the routine now and then, and stop with kCancelled when it answers other than 0.
struct CancelHook
{
    int (*routine)(void* context);
    void* context;
};

// An info type is named by its accessor, which hands out a constant descriptor and answers the type's kind.
using InfoKind = std::uint32_t;
constexpr InfoKind kAlgorithmInfoKind = 0;
constexpr InfoKind kKeyInfoKind = 1;
using InfoAccessor = InfoKind (*)(const InfoType** type);

struct Rc5Parameters
{
    std::uint32_t version;      // below 17
    std::uint32_t rounds;       // below 256
    std::uint32_t wordSizeBits; // 32
    const std::uint8_t* iv;     // 8 bytes
};

struct RandomParameters
{
    ByteItem modulus; // q: when given, every output is a number from 1 to q - 1
    ByteItem seedKey; // empty, or 20 to 64 bytes
};

// Each function is given by its name or by the content of its object identifier, or is left out. Only the defaults
// are supported: "sha1", "mgf1", "sha1" and "pSpecified".
struct OaepParameters
{
    std::string_view hash;
    std::string_view maskFunction;
    std::string_view maskHash;
    std::string_view source;
    ByteItem label;
};

// The numbers of a key are unsigned and big-endian, and mean what they mean in PKCS #1.
struct RsaPublicKey
{
    ByteItem modulus;
    ByteItem publicExponent;
};

struct RsaPrivateKey : RsaPublicKey
{
    ByteItem privateExponent;
    ByteItem primes[2];
    ByteItem exponents[2];
    ByteItem coefficient;
};

struct RsaMultiPrimeKey : RsaPublicKey
{
    ByteItem privateExponent;
    std::uint32_t primeCount; // 2 or more
    const ByteItem* primes;
    const ByteItem* exponents;
    const ByteItem* coefficients; // one fewer than the primes
};

struct RsaBlindedKey : RsaMultiPrimeKey
{
    ByteItem blinding;   // r ^ e, as long as the modulus
    ByteItem unblinding; // 1 / r, likewise
};

// Each accessor, and what its info argument points to. The info is copied.
InfoKind InfoMd5(const InfoType** type);          // nothing
InfoKind InfoSha1(const InfoType** type);         // nothing
InfoKind InfoSha256(const InfoType** type);       // nothing
InfoKind InfoAesCbcPad(const InfoType** type);    // a 16-byte IV
InfoKind InfoAes256CbcPad(const InfoType** type); // a 16-byte IV
InfoKind InfoRc4(const InfoType** type);          // nothing
InfoKind InfoRc5Cbc(const InfoType** type);       // Rc5Parameters
InfoKind InfoRc5CbcPad(const InfoType** type);    // Rc5Parameters
InfoKind InfoPrintable(const InfoType** type);    // nothing
InfoKind InfoRandom(const InfoType** type);       // RandomParameters, or null
InfoKind InfoSecretShares(const InfoType** type); // the number of shares, a std::uint32_t from 2 to 255
InfoKind KeyInfoRaw(const InfoType** type);       // a ByteItem

// RSA, for moduli of up to 4096 bits. A padded type takes one message and answers it in Final; a raw type takes any
// number of blocks as long as the modulus. Public and Private name the key that is used, in either direction.
InfoKind InfoRsaPkcs1Public(const InfoType** type);  // nothing
InfoKind InfoRsaPkcs1Private(const InfoType** type); // nothing
InfoKind InfoRsaOaepPublic(const InfoType** type);   // OaepParameters, or null; only encrypts
InfoKind InfoRsaOaepPrivate(const InfoType** type);  // OaepParameters, or null; only decrypts
InfoKind InfoRsaOaepBer(const InfoType** type);      // a ByteItem: an AlgorithmIdentifier; only decrypts
InfoKind InfoRsaRawPublic(const InfoType** type);    // nothing
InfoKind InfoRsaRawPrivate(const InfoType** type);   // nothing

// A key that was set in one form can be asked for in every other form that its numbers allow.
InfoKind KeyInfoRsaPublic(const InfoType** type);            // RsaPublicKey
InfoKind KeyInfoRsaPrivate(const InfoType** type);           // RsaPrivateKey
InfoKind KeyInfoRsaMultiPrimePrivate(const InfoType** type); // RsaMultiPrimeKey
InfoKind KeyInfoRsaBlindedPrivate(const InfoType** type);    // RsaBlindedKey; cannot be set
InfoKind KeyInfoRsaPublicBer(const InfoType** type);         // a ByteItem: an X.509 SubjectPublicKeyInfo
InfoKind KeyInfoRsaPrivateBer(const InfoType** type);        // a ByteItem: a PKCS #8 PrivateKeyInfo

// The implementations that a caller allows, in order of preference and ending in null.
using MethodList = const MethodRecord* const*;

extern const MethodRecord* const DigestMethodList[];
extern const MethodRecord* const RandomMethodList[];
extern const MethodRecord* const EncryptMethodList[];
extern const MethodRecord* const DecryptMethodList[];

// Destroying wipes everything that the object held and sets the pointer to null. A value from a Get call belongs to
// the object.
Status KitCreateAlgorithm(AlgorithmObject** out);
void KitDestroyAlgorithm(AlgorithmObject** object);
Status KitSetAlgorithmInfo(AlgorithmObject* object, InfoAccessor accessor, const void* info);
Status KitGetAlgorithmInfo(AlgorithmObject* object, const void** out, InfoAccessor accessor);

Status KitCreateKey(KeyObject** out);
void KitDestroyKey(KeyObject** key);
Status KitSetKeyInfo(KeyObject* key, InfoAccessor accessor, const void* info);
Status KitGetKeyInfo(KeyObject* key, const void** out, InfoAccessor accessor);

struct ObjectDestroyer
{
    void operator()(AlgorithmObject* object) const { KitDestroyAlgorithm(&object); }
    void operator()(KeyObject* key) const { KitDestroyKey(&key); }
};
using OwnedAlgorithm = std::unique_ptr<AlgorithmObject, ObjectDestroyer>;
using OwnedKey = std::unique_ptr<KeyObject, ObjectDestroyer>;

// Create and set in one step. After a failure `out` is empty.
Status MakeAlgorithm(OwnedAlgorithm& out, InfoAccessor accessor, const void* info = nullptr);
Status MakeKey(OwnedKey& out, InfoAccessor accessor, const void* info);

Status KitDigestInit(AlgorithmObject* object, KeyObject* key, MethodList methods, const CancelHook* cancel);
Status KitDigestUpdate(AlgorithmObject* object, const std::uint8_t* data, std::uint32_t length,
                       const CancelHook* cancel);
Status KitDigestFinal(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                      const CancelHook* cancel);

// `random` is null or an initialised generator; RSA padding and the splitting of a secret draw on it.
Status KitEncryptInit(AlgorithmObject* object, KeyObject* key, MethodList methods, const CancelHook* cancel);
Status KitEncryptUpdate(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                        const std::uint8_t* in, std::uint32_t inLen, AlgorithmObject* random, const CancelHook* cancel);
Status KitEncryptFinal(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                       AlgorithmObject* random, const CancelHook* cancel);

Status KitDecryptInit(AlgorithmObject* object, KeyObject* key, MethodList methods, const CancelHook* cancel);
Status KitDecryptUpdate(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                        const std::uint8_t* in, std::uint32_t inLen, AlgorithmObject* random, const CancelHook* cancel);
Status KitDecryptFinal(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                       AlgorithmObject* random, const CancelHook* cancel);

Status KitEncodeInit(AlgorithmObject* object);
Status KitEncodeUpdate(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                       const std::uint8_t* in, std::uint32_t inLen);
Status KitEncodeFinal(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut);

Status KitDecodeInit(AlgorithmObject* object);
Status KitDecodeUpdate(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                       const std::uint8_t* in, std::uint32_t inLen);
Status KitDecodeFinal(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut);

// A generator is only as unpredictable as what KitRandomUpdate has fed it.
Status KitRandomInit(AlgorithmObject* object, MethodList methods, const CancelHook* cancel);
Status KitRandomUpdate(AlgorithmObject* object, const std::uint8_t* seed, std::uint32_t seedLength,
                       const CancelHook* cancel);
Status KitRandomGenerate(AlgorithmObject* object, std::uint8_t* out, std::uint32_t length, const CancelHook* cancel);

} // namespace Tessara::Crypto
