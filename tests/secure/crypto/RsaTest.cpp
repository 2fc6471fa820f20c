/*
 * Compares the toolkit's RSA with libcrypto, with Wycheproof's vectors and with keys and blocks
 * built by hand to be refused. KeyPair has libcrypto generate a key and hands its DER encodings to
 * the toolkit, so both sides work with the same numbers. Apply then runs one whole operation
 * through the toolkit and returns an Outcome, which holds either the first failing status or the
 * output. The later tests cover key and parameter encodings, the blinding pair, wiped memory and
 * failed allocations.
 */
#include "src/secure/crypto/rsa/Blinding.h"
#include "src/secure/crypto/rsa/RsaMethods.h"
#include "tests/secure/crypto/PeerNumber.h"
#include "tests/secure/support/Allocations.h"
#include "tests/secure/support/Wycheproof.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <algorithm>

using namespace Tessara::Crypto;

namespace {

constexpr Direction kEncrypt = Direction::Encrypt;
constexpr Direction kDecrypt = Direction::Decrypt;

// Calls the i2d function twice: with null it only returns the length, then it writes. The second
// call moves the pointer it is given past the end, hence the separate cursor.
template <class Object, class Write>
Data ToDer(Object* object, Write write)
{
    Data der(write(object, nullptr));
    std::uint8_t* cursor = der.data();
    write(object, &cursor);
    return der;
}

// Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. After a
// failure the test goes on with whatever key there is.
OwnedKey ReadKey(InfoAccessor form, const Data& der)
{
    OwnedKey key;
    const ByteItem item = AsItem(der);
    EXPECT_EQ(MakeKey(key, form, &item), kOk);
    return key;
}

// Value has to be the type that belongs to the accessor, as the cast from void is not checked:
// ByteItem for the Ber forms, RsaPrivateKey for KeyInfoRsaPrivate.
template <class Value>
const Value& Get(const OwnedKey& key, InfoAccessor form)
{
    const void* value = nullptr;
    EXPECT_EQ(KitGetKeyInfo(key.get(), &value, form), kOk);
    return *static_cast<const Value*>(value);
}

// A key made by libcrypto, and read from its encodings by the toolkit.
class KeyPair
{
public:
    // Rounds the size up to whole bytes, so 1024 bits give 128 and 1031 bits give 129.
    explicit KeyPair(int bits, int primes = 2) : size((bits + 7) / 8)
    {
        const Context context(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr), EVP_PKEY_CTX_free);
        EVP_PKEY* generated = nullptr;
        EVP_PKEY_keygen_init(context.get());
        EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits);
        EVP_PKEY_CTX_set_rsa_keygen_primes(context.get(), primes);
        EXPECT_EQ(EVP_PKEY_keygen(context.get(), &generated), 1);
        // From here m_peer owns the key, and the raw pointer used below is only borrowed.
        m_peer.reset(generated, EVP_PKEY_free);

        const std::shared_ptr<PKCS8_PRIV_KEY_INFO> info(EVP_PKEY2PKCS8(generated), PKCS8_PRIV_KEY_INFO_free);
        privateDer = ToDer(info.get(), i2d_PKCS8_PRIV_KEY_INFO);
        publicDer = ToDer(generated, i2d_PUBKEY);
        privateKey = ReadKey(KeyInfoRsaPrivateBer, privateDer);
        publicKey = ReadKey(KeyInfoRsaPublicBer, publicDer);
    }

    // The init call must come before the padding is set, because libcrypto accepts the padding
    // only for an operation already chosen. The length goes in as the room and comes back as the
    // bytes written, which are fewer than the modulus when a decryption strips padding.
    template <class Init, class Operation>
    Data Peer(Init init, Operation operation, int padding, const Data& in) const
    {
        const Context context(EVP_PKEY_CTX_new(m_peer.get(), nullptr), EVP_PKEY_CTX_free);
        init(context.get());
        EVP_PKEY_CTX_set_rsa_padding(context.get(), padding);
        Data out(size);
        std::size_t length = size;
        EXPECT_EQ(operation(context.get(), out.data(), &length, in.data(), in.size()), 1);
        out.resize(length);
        return out;
    }

    Data PeerEncrypt(int padding, const Data& in) const
    {
        return Peer(EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, padding, in);
    }
    Data PeerDecrypt(int padding, const Data& in) const
    {
        return Peer(EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, padding, in);
    }
    // No digest is named, so libcrypto pads and signs the bytes as they are. That makes it the
    // counterpart of the toolkit's encryption with a private key.
    Data PeerSign(int padding, const Data& in) const { return Peer(EVP_PKEY_sign_init, EVP_PKEY_sign, padding, in); }

    std::uint32_t size;
    Data privateDer;
    Data publicDer;
    OwnedKey privateKey;
    OwnedKey publicKey;

private:
    using Context = std::shared_ptr<EVP_PKEY_CTX>;

    std::shared_ptr<EVP_PKEY> m_peer;
};

// Converts from a status or from bytes, so that a test can compare a call with either one
// directly. A failure carries no bytes, and a success with empty output equals a plain kOk.
struct Outcome
{
    Status status = kOk;
    Data data;

    Outcome(Status failure) : status(failure) {}
    Outcome(Data output) : data(std::move(output)) {}
    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& o)
    {
        return out << o.status << ' ' << ToHex(o.data);
    }
};

struct Options
{
    const void* info = nullptr;
    // Null stands for the full list of the direction, filled in by Apply.
    MethodList methods = nullptr;
    const CancelHook* cancel = nullptr;
    // Both the size of the output buffer and the room the toolkit is told of. The default holds
    // four blocks of the largest key used here, 512 bytes each.
    std::uint32_t room = 2048;
};

// The direction picks the family of calls, and the algorithm picks the public or private half.
// Encrypting with a private algorithm is thus signing, and decrypting with a public one is reading
// a signature. The algorithm object is new in each call, so nothing is carried over between two
// calls.
Outcome Apply(Direction direction, InfoAccessor algorithm, const OwnedKey& key, const Data& in, Options options = {})
{
    const bool encrypt = direction == kEncrypt;
    const auto init = encrypt ? KitEncryptInit : KitDecryptInit;
    const auto update = encrypt ? KitEncryptUpdate : KitDecryptUpdate;
    const auto finish = encrypt ? KitEncryptFinal : KitDecryptFinal;
    if (!options.methods)
        options.methods = encrypt ? EncryptMethodList : DecryptMethodList;

    OwnedAlgorithm random;
    KIT_TRY(MakeAlgorithm(random, InfoRandom));
    KIT_TRY(KitRandomInit(random.get(), RandomMethodList, nullptr));

    OwnedAlgorithm object;
    Data out(options.room);
    std::uint32_t length = 0;
    std::uint32_t finalLength = 0;
    KIT_TRY(MakeAlgorithm(object, algorithm, options.info));
    KIT_TRY(init(object.get(), key.get(), options.methods, options.cancel));
    KIT_TRY(update(object.get(), out.data(), &length, options.room, in.data(), AsItem(in).length, random.get(),
                   options.cancel));
    // The final call writes behind what the update wrote and is told only the room that is left.
    // The two lengths together are the output.
    KIT_TRY(
        finish(object.get(), out.data() + length, &finalLength, options.room - length, random.get(), options.cancel));
    out.resize(length + finalLength);
    return out;
}

Data Join(Data first, const Data& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The encoding with the first occurrence of some bytes replaced by as many others.
Data Patch(Data der, const char* fromHex, const char* toHex)
{
    // The pattern must occur in the encoding, since nothing checks that the search found it. The
    // replacement may be shorter than the pattern but not longer; the bytes after it stay as they
    // were.
    std::ranges::copy(FromHex(toHex), std::ranges::search(der, FromHex(fromHex)).begin());
    return der;
}

// Unlike ReadKey, returns the status, for encodings that are expected to be refused.
Status TryKey(InfoAccessor form, const Data& der)
{
    OwnedKey key;
    const ByteItem item = AsItem(der);
    return MakeKey(key, form, &item);
}

// Leaves the toolkit a single private method to choose, so that the blinded one is exercised apart
// from the full list. Null ends the list.
constexpr const MethodRecord* kStoredBlindingOnly[] = {&kRsaBlindedPrivateRecord<kDecrypt>, nullptr};

TEST(Rsa, AgreesWithLibcryptoInBothDirections)
{
    std::mt19937 source(8);
    // 1031 bits leave only 7 in the top byte of a 129-byte modulus. The keys of three and four
    // primes take the toolkit beyond the usual two.
    for (const auto& [bits, primes] :
         {std::pair{1024, 2}, {1031, 2}, {2048, 2}, {2048, 3}, {3072, 2}, {4096, 2}, {4096, 4}})
    {
        const KeyPair pair(bits, primes);
        const OwnedKey& secret = pair.privateKey;
        const OwnedKey& known = pair.publicKey;
        // The messages come from a fixed seed, but the keys differ in each run. A failure
        // therefore prints the key needed to repeat it.
        SCOPED_TRACE(ToHex(pair.privateDer));
        EXPECT_EQ(ToHex(AsBytes(Get<ByteItem>(secret, KeyInfoRsaPrivateBer))), ToHex(pair.privateDer));
        EXPECT_EQ(ToHex(AsBytes(Get<ByteItem>(secret, KeyInfoRsaPublicBer))), ToHex(pair.publicDer));

        // The leading zero keeps the block below the modulus, whose top byte is never zero.
        const Data block = Join({0}, RandomData(source, pair.size - 1));
        EXPECT_EQ(Apply(kEncrypt, InfoRsaRawPublic, known, block), pair.PeerEncrypt(RSA_NO_PADDING, block));
        EXPECT_EQ(Apply(kDecrypt, InfoRsaRawPrivate, secret, block), pair.PeerDecrypt(RSA_NO_PADDING, block));
        EXPECT_EQ(Apply(kDecrypt, InfoRsaRawPrivate, secret, block, {.methods = kStoredBlindingOnly}),
                  pair.PeerDecrypt(RSA_NO_PADDING, block));

        // The padding takes at least 11 bytes: a zero, the type, eight bytes of filling and a
        // zero. A 1024-bit key thus carries up to 117 bytes.
        const Data longest = RandomData(source, pair.size - 11);
        EXPECT_EQ(pair.PeerDecrypt(RSA_PKCS1_PADDING, Apply(kEncrypt, InfoRsaPkcs1Public, known, longest).data),
                  longest);
        EXPECT_EQ(Apply(kDecrypt, InfoRsaPkcs1Private, secret, pair.PeerEncrypt(RSA_PKCS1_PADDING, longest)), longest);

        // OAEP with SHA-1 takes two hashes of 20 bytes and two bytes more, which leaves 86 of 128.
        // Type one padding would allow more, but the same message serves both.
        const Data message = RandomData(source, pair.size - 42);
        // Type one padding has no random part, so the two results can be compared byte for byte.
        // The random paddings can only be compared after the other side has decrypted them.
        EXPECT_EQ(Apply(kEncrypt, InfoRsaPkcs1Private, secret, message), pair.PeerSign(RSA_PKCS1_PADDING, message));
        EXPECT_EQ(Apply(kDecrypt, InfoRsaPkcs1Public, known, pair.PeerSign(RSA_PKCS1_PADDING, message)), message);
        EXPECT_EQ(pair.PeerDecrypt(RSA_PKCS1_OAEP_PADDING, Apply(kEncrypt, InfoRsaOaepPublic, known, message).data),
                  message);
        EXPECT_EQ(Apply(kDecrypt, InfoRsaOaepPrivate, secret, pair.PeerEncrypt(RSA_PKCS1_OAEP_PADDING, message)),
                  message);
    }
}

void CheckWycheproof(const char* fileName, InfoAccessor algorithm)
{
    const auto cases = ReadWycheproof(fileName);
    // The skip returns from this function alone, so the tests that call it must do nothing
    // afterwards.
    if (cases.empty())
        GTEST_SKIP() << kNoWycheproof;

    for (const WycheproofCase& test : cases)
    {
        const Data label = test.fields.contains("label") ? test.Hex("label") : Data();
        const OaepParameters parameters{.label = AsItem(label)};
        const OwnedKey key = ReadKey(KeyInfoRsaPrivateBer, test.Hex("privateKeyPkcs8"));
        const Data ciphertext = test.Hex("ct");
        // A modulus of 2048 bits takes blocks of 256 bytes. Whatever is wrong inside such a block,
        // the status is the same kBadData; an empty ciphertext gives it too, while one of 255
        // bytes gives kBadLength.
        const Status refusal = ciphertext.empty() || ciphertext.size() == 256 ? kBadData : kBadLength;
        EXPECT_EQ(Apply(kDecrypt, algorithm, key, ciphertext, {.info = &parameters}),
                  test.IsValid() ? Outcome(test.Hex("msg")) : refusal)
            << test.Name();
    }
}

TEST(Rsa, WycheproofOaep)
{
    CheckWycheproof("rsa_oaep_2048_sha1_mgf1sha1_test.json", InfoRsaOaepPrivate);
}

TEST(Rsa, WycheproofPkcs1)
{
    CheckWycheproof("rsa_pkcs1_2048_test.json", InfoRsaPkcs1Private);
}

// Inherits the key pair, so that test bodies can use its keys and libcrypto calls by name. Each
// test gets its own fixture, and with it a new key of 1024 bits.
class RsaKey : public testing::Test, public KeyPair
{
protected:
    RsaKey() : KeyPair(1024) {}

    const RsaPrivateKey& Numbers() const { return Get<RsaPrivateKey>(privateKey, KeyInfoRsaPrivate); }
};

TEST_F(RsaKey, RefusesWhatDoesNotFitTheBlockOrTheDirection)
{
    const Data block(size, 1);
    // The modulus is the smallest number that is too large for a raw block.
    const Data modulus = PeerNumber(AsBytes(Numbers().modulus)).ToBytes();
    const CancelHook stop{[](void*) { return 1; }, nullptr};
    // Each length is one byte over the limit for 128-byte blocks: 128 - 11 + 1 = 118, 128 - 42 + 1
    // = 87, and 129 for a raw block. The room of 127 further down is one byte short of a block.
    EXPECT_EQ(Apply(kEncrypt, InfoRsaPkcs1Public, publicKey, Data(118)), kBadLength);
    EXPECT_EQ(Apply(kEncrypt, InfoRsaOaepPublic, publicKey, Data(87)), kBadLength);
    EXPECT_EQ(Apply(kEncrypt, InfoRsaRawPublic, publicKey, Data(129)), kBadLength);
    EXPECT_EQ(Apply(kEncrypt, InfoRsaRawPublic, publicKey, modulus), kBadData);
    EXPECT_EQ(Apply(kDecrypt, InfoRsaRawPrivate, privateKey, modulus), kBadData);
    EXPECT_EQ(Apply(kEncrypt, InfoRsaPkcs1Public, publicKey, {1}, {.room = 127}), kOutputTooSmall);
    EXPECT_EQ(Apply(kDecrypt, InfoRsaOaepPublic, publicKey, block), kNotSupported);
    EXPECT_EQ(Apply(kEncrypt, InfoRsaOaepPrivate, privateKey, {1}), kNotSupported);
    EXPECT_EQ(Apply(kDecrypt, InfoRsaRawPrivate, publicKey, block), kNotAvailable);
    EXPECT_EQ(Apply(kDecrypt, InfoRsaRawPrivate, privateKey, block, {.cancel = &stop}), kCancelled);
}

TEST_F(RsaKey, ReadsOnlyWellFormedTypeOneBlocks)
{
    // Signing without padding lets the test choose every byte the toolkit finds once it has
    // applied the public key. The head is filled up to a whole block with one repeated byte.
    const auto read = [&](const char* headHex, std::uint8_t rest) {
        Data block = FromHex(headHex);
        block.resize(size, rest);
        return Apply(kDecrypt, InfoRsaPkcs1Public, publicKey, PeerSign(RSA_NO_PADDING, block));
    };
    // Eight bytes of ff are the fewest allowed. With the 11 bytes of the head gone, 117 zeros
    // remain as the message.
    EXPECT_EQ(read("0001 ffffffffffffffff 00", 0), Data(117));
    // In turn: a first byte that is not zero, type two, a filling byte other than ff, only seven
    // bytes of ff, and a block of ff in which no zero ends the filling.
    for (const char* head : {"0101 ffffffffffffffff 00", "0002 ffffffffffffffff 00", "0001 ffffffffffffffff fe00",
                             "0001 ffffffffffffff 00", "0001"})
        EXPECT_EQ(read(head, 0xFF), kBadData) << head;
}

TEST_F(RsaKey, RawBlocksMayArriveInPiecesAndBeOverwritten)
{
    const Data first(size, 1);
    const Data second(size, 2);
    Data buffer = Join(first, second);
    OwnedAlgorithm object;
    std::uint32_t length = 0;
    ASSERT_EQ(MakeAlgorithm(object, InfoRsaRawPublic), kOk);
    ASSERT_EQ(KitEncryptInit(object.get(), publicKey.get(), EncryptMethodList, nullptr), kOk);
    const auto update = [&](std::uint32_t inLength) {
        // Input and output start at the same address, so the toolkit writes over what it still has
        // to read.
        return KitEncryptUpdate(object.get(), buffer.data(), &length, 2 * size, buffer.data(), inLength, nullptr,
                                nullptr);
    };

    EXPECT_EQ(update(7), kOk);
    EXPECT_EQ(KitEncryptFinal(object.get(), nullptr, &length, 0, nullptr, nullptr), kBadLength);
    // The seven bytes before the refused final are gone: the result below holds only if a new
    // message starts with these five.
    EXPECT_EQ(update(5), kOk);
    EXPECT_EQ(length, 0U);
    // Moves the 251 unread bytes to the front. With five bytes held back, the first block reads
    // only 123 of them but its output covers 128, so the next five must be saved before they are
    // overwritten.
    std::shift_left(buffer.begin(), buffer.end(), 5);
    EXPECT_EQ(update(2 * size - 5), kOk);
    EXPECT_EQ(length, 2 * size);
    EXPECT_EQ(buffer, Join(PeerEncrypt(RSA_NO_PADDING, first), PeerEncrypt(RSA_NO_PADDING, second)));
}

TEST_F(RsaKey, RefusesKeysThatCannotServe)
{
    // Making the key succeeds even for unusable numbers. The refusal comes when an operation is
    // started with it.
    const auto withPublic = [](const Data& modulus, const Data& exponent, Direction direction, InfoAccessor algorithm) {
        OwnedKey key;
        const RsaPublicKey value{AsItem(modulus), AsItem(exponent)};
        EXPECT_EQ(MakeKey(key, KeyInfoRsaPublic, &value), kOk);
        return Apply(direction, algorithm, key, {}).status;
    };
    // Leading zeros do not count: 512 bytes remain, the longest modulus accepted, and 513 are
    // refused.
    EXPECT_EQ(withPublic(Join({0, 0}, Data(512, 0xFF)), {3}, kEncrypt, InfoRsaPkcs1Public), kOk);
    EXPECT_EQ(withPublic(Data(513, 1), {3}, kEncrypt, InfoRsaPkcs1Public), kBadModulusLength);
    // The padding alone would fill all 11 bytes.
    EXPECT_EQ(withPublic(Data(11, 1), {3}, kEncrypt, InfoRsaPkcs1Public), kNotSupported);
    EXPECT_EQ(withPublic(Data(64, 1), {0, 1}, kEncrypt, InfoRsaPkcs1Public), kBadExponent);

    // Takes the good key and replaces one number. The input is as long as the replaced modulus, so
    // that its length is not what gets refused.
    const auto withPrivate = [&](ByteItem RsaPublicKey::*field, const Data& number, InfoAccessor algorithm) {
        OwnedKey key;
        RsaPrivateKey value = Numbers();
        value.*field = AsItem(number);
        EXPECT_EQ(MakeKey(key, KeyInfoRsaPrivate, &value), kOk);
        return Apply(kDecrypt, algorithm, key, Data(value.modulus.length, 1)).status;
    };
    EXPECT_EQ(withPrivate(&RsaPublicKey::modulus, Data(513, 3), InfoRsaRawPrivate), kBadModulusLength);
    EXPECT_EQ(withPrivate(&RsaPublicKey::modulus, {15}, InfoRsaRawPrivate), kBadModulusLength);
    EXPECT_EQ(withPrivate(&RsaPublicKey::publicExponent, {}, InfoRsaRawPrivate), kBadData);
}

TEST(Rsa, OaepRefusesAModulusTooShortForItsPadding)
{
    // The Mersenne primes 2^61 - 1 and 2^89 - 1 make a modulus of 19 bytes.
    const PeerNumber p = (PeerNumber(1) << 61) - 1;
    const PeerNumber q = (PeerNumber(1) << 89) - 1;
    const PeerNumber e = 65537;
    // In order: modulus, public exponent, both primes, the private exponent reduced for each
    // prime, and the inverse of q modulo p.
    const Data numbers[] = {
        (p * q).ToBytes(),          e.ToBytes(),           p.ToBytes(), q.ToBytes(), e.Inverse(p - 1).ToBytes(),
        e.Inverse(q - 1).ToBytes(), q.Inverse(p).ToBytes()};
    const auto at = [&](int index) { return AsItem(numbers[index]); };
    // The member between the public pair and the primes stays empty, so decryption has to manage
    // with the numbers for each prime.
    const RsaPrivateKey value{{at(0), at(1)}, {}, {at(2), at(3)}, {at(4), at(5)}, at(6)};
    OwnedKey key;
    ASSERT_EQ(MakeKey(key, KeyInfoRsaPrivate, &value), kOk);

    // PKCS #1 padding leaves 8 of the 19 bytes, enough for this message. Its round trip shows that
    // the key works, so that the refusal below is due to OAEP, which needs 42 bytes for padding.
    const Data ciphertext = Apply(kEncrypt, InfoRsaPkcs1Public, key, {42}).data;
    EXPECT_EQ(Apply(kDecrypt, InfoRsaPkcs1Private, key, ciphertext), Data{42});
    EXPECT_EQ(Apply(kDecrypt, InfoRsaOaepPrivate, key, ciphertext), kBadData);
}

TEST_F(RsaKey, EncodedKeysMustNameRsaAndAKnownVersion)
{
    const char* const rsa = "2a864886f70d010101";
    const char* const other = "2a864886f70d010105";
    EXPECT_EQ(TryKey(KeyInfoRsaPublicBer, Patch(publicDer, rsa, other)), kWrongKeyInfo);
    EXPECT_EQ(TryKey(KeyInfoRsaPrivateBer, Patch(privateDer, rsa, other)), kWrongKeyInfo);
    // The outer structure has a version 0 as well. Searching for the version together with the
    // header of the 129-byte modulus finds the inner one, and only the three version bytes are
    // overwritten.
    EXPECT_EQ(TryKey(KeyInfoRsaPrivateBer, Patch(privateDer, "020100 028181", "020102")), kBadData);
    EXPECT_EQ(TryKey(KeyInfoRsaPrivateBer, Data(privateDer.begin(), privateDer.end() - 1)), kBadLength);
    EXPECT_EQ(TryKey(KeyInfoRsaBlindedPrivate, {}), kNotAvailable);

    // The identifier of X.500, with parameters that fill the room it leaves.
    const OwnedKey key =
        ReadKey(KeyInfoRsaPublicBer, Patch(publicDer, "06092a864886f70d0101010500", "060455080101 04050000000000"));
    // The toolkit writes an encoding of its own and does not repeat the one it read, so the usual
    // identifier is back.
    EXPECT_EQ(ToHex(AsBytes(Get<ByteItem>(key, KeyInfoRsaPublicBer))), ToHex(publicDer));

    const void* value = nullptr;
    EXPECT_EQ(KitGetKeyInfo(key.get(), &value, KeyInfoRsaPrivateBer), kNotAvailable);
    // The form with two primes cannot express a key of three.
    EXPECT_EQ(KitGetKeyInfo(KeyPair(1024, 3).privateKey.get(), &value, KeyInfoRsaPrivate), kNotAvailable);
}

// Makes an algorithm from any form of parameters and reads it back as an encoded identifier. The
// bytes are copied out because the object ends with the function.
Outcome EncodedParameters(InfoAccessor algorithm, const void* info)
{
    OwnedAlgorithm object;
    const void* value = nullptr;
    KIT_TRY(MakeAlgorithm(object, algorithm, info));
    KIT_TRY(KitGetAlgorithmInfo(object.get(), &value, InfoRsaOaepBer));
    const Bytes encoding = AsBytes(*static_cast<const ByteItem*>(value));
    return Data(encoding.begin(), encoding.end());
}

// Hash and mask are spelled out here even though they are the defaults, followed by the label
// abcd. The outer length 0x43 is 67: 11 bytes of identifier and 56 of parameters.
const Data kLabelledOaep = FromHex("3043 06092a864886f70d010107 3036 a009 3007 06052b0e03021a"
                                   "a116 3014 06092a864886f70d010108 3007 06052b0e03021a"
                                   "a211 300f 06092a864886f70d010109 0402abcd");

TEST_F(RsaKey, OaepParametersTravelAsAnAlgorithmIdentifier)
{
    const auto reencode = [](const Data& der) {
        const ByteItem item = AsItem(der);
        return EncodedParameters(InfoRsaOaepBer, &item);
    };
    const Data defaults = FromHex("300d 06092a864886f70d010107 3000");
    const Data label = FromHex("abcd");
    const OaepParameters named{"sha1", "mgf1", "\x2b\x0e\x03\x02\x1a", "pSpecified", AsItem(label)};
    EXPECT_EQ(EncodedParameters(InfoRsaOaepPrivate, nullptr), defaults);
    EXPECT_EQ(EncodedParameters(InfoRsaOaepPublic, &named), kLabelledOaep);
    EXPECT_EQ(reencode(defaults), defaults);
    EXPECT_EQ(reencode(kLabelledOaep), kLabelledOaep);

    const OaepParameters unsupported{.maskHash = "md5"};
    EXPECT_EQ(EncodedParameters(InfoRsaOaepPublic, &unsupported), kMalformedInfo);
    // Alters the first match only, which is the main hash; the hash inside the mask function stays
    // known.
    EXPECT_EQ(reencode(Patch(kLabelledOaep, "0e03021a", "0e03021b")), kMalformedInfo);
    EXPECT_EQ(reencode(Patch(defaults, "0107", "010a")), kWrongAlgorithmInfo);
    EXPECT_EQ(EncodedParameters(InfoRsaPkcs1Public, nullptr), kWrongAlgorithmInfo);

    const ByteItem encoded = AsItem(kLabelledOaep);
    const Data ciphertext = Apply(kEncrypt, InfoRsaOaepPublic, publicKey, {42}, {.info = &named}).data;
    // The label takes part in the padding check. The encoded form brings it along, whereas the
    // default parameters below have an empty label and are refused.
    EXPECT_EQ(Apply(kDecrypt, InfoRsaOaepBer, privateKey, ciphertext, {.info = &encoded}), Data{42});
    EXPECT_EQ(Apply(kDecrypt, InfoRsaOaepPrivate, privateKey, ciphertext), kBadData);
}

TEST_F(RsaKey, TheBlindingPairDependsOnTheKeyAndTheBlockAlone)
{
    RsaPrivateNumbers numbers;
    ASSERT_EQ(numbers.Load(Get<RsaMultiPrimeKey>(privateKey, KeyInfoRsaMultiPrimePrivate)), BigStatus::Ok);
    const auto blinding = [&](const Data& seed) {
        BlindingPair pair;
        EXPECT_EQ(MakeBlindingPair(numbers, seed, pair, nullptr), BigStatus::Ok);
        return PeerNumber(pair.blinding);
    };
    EXPECT_EQ(blinding({1}), blinding({1}));
    EXPECT_NE(blinding({1}), blinding({2}));
    // The pair kept with the key is the one that an empty seed gives.
    EXPECT_EQ(blinding({}), PeerNumber(AsBytes(Get<RsaBlindedKey>(privateKey, KeyInfoRsaBlindedPrivate).blinding)));
}

TEST_F(RsaKey, LeavesNeitherPrimeNorMessageInFreedMemory)
{
    const Bytes prime = AsBytes(Numbers().primes[0]);
    const Data message = FromText("a message that is nobody's business");
    const Data ciphertext = PeerEncrypt(RSA_PKCS1_PADDING, message);
    // Looks for each secret in both byte orders, since a number held in words lies reversed in the
    // memory of a little-endian machine.
    for (Data secret : {Data(prime.begin(), prime.end()), Data(prime.rbegin(), prime.rend()), message,
                        Data(message.rbegin(), message.rend())})
    {
        EXPECT_EQ(0, CountUnwipedBlocks(secret, [&] {
                      // The key is made and released inside the counted call, so that its own
                      // memory is among the freed blocks.
                      const OwnedKey key = ReadKey(KeyInfoRsaPrivateBer, privateDer);
                      Get<ByteItem>(key, KeyInfoRsaPrivateBer);
                      EXPECT_EQ(Apply(kDecrypt, InfoRsaPkcs1Private, key, ciphertext), message);
                  }));
    }
}

TEST(Rsa, ReportsEachFailedAllocation)
{
    // Three primes, so that the allocations for the additional prime fail in their turn too.
    const KeyPair pair(1024, 3);
    const ByteItem parameters = AsItem(kLabelledOaep);
    for (const auto& [form, der] :
         {std::pair{&KeyInfoRsaPublicBer, AsItem(pair.publicDer)}, {KeyInfoRsaPrivateBer, AsItem(pair.privateDer)}})
    {
        FailEachAllocation([&, form = form, der = der] {
            OwnedKey key;
            const void* value = nullptr;
            return MakeKey(key, form, &der) == kOk && KitGetKeyInfo(key.get(), &value, form) == kOk;
        });
    }
    FailEachAllocation([&] { return EncodedParameters(InfoRsaOaepBer, &parameters).status == kOk; });

    const Data ciphertext = pair.PeerEncrypt(RSA_PKCS1_OAEP_PADDING, {42});
    for (const MethodList methods : {MethodList{DecryptMethodList}, MethodList{kStoredBlindingOnly}})
    {
        // Each attempt starts from a key of its own, so that nothing an earlier attempt left in a
        // key can hide an allocation.
        FailEachAllocation([&] {
            OwnedKey key;
            const ByteItem der = AsItem(pair.privateDer);
            return MakeKey(key, KeyInfoRsaPrivateBer, &der) == kOk &&
                   Apply(kEncrypt, InfoRsaOaepPublic, key, {42}).status == kOk &&
                   Apply(kDecrypt, InfoRsaOaepPrivate, key, ciphertext, {.methods = methods}).status == kOk;
        });
    }
}

} // namespace
