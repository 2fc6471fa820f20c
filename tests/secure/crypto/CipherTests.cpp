/*
 * Tests the AES, RC4 and RC5 ciphers and the handlers that buffer and pad for them. CipherPair
 * initialises one algorithm object for each direction under one key, and its helpers send messages
 * through in steps of a chosen size. Expected results come from published vectors, from libcrypto
 * and from Wycheproof files. The last two tests replace the handler inside an algorithm object, to
 * reach buffering paths with settings of their own.
 */
#include "src/secure/crypto/cipher/CipherHandlers.h"
#include "src/secure/crypto/cipher/Ciphers.h"
#include "tests/secure/support/ToolkitCalls.h"
#include "tests/secure/support/Wycheproof.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace Tessara::Crypto::Test {
namespace {

const Data kZeroIv(16);
const Data kKey = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

// One algorithm under one key, initialised for each direction.
struct CipherPair
{
    CipherPair(InfoAccessor accessor, const void* info, Bytes keyBytes)
        : key(NewRawKey(keyBytes)), encryptor(NewAlgorithm(accessor, info)), decryptor(NewAlgorithm(accessor, info)),
          status(KitEncryptInit(encryptor.get(), key.get(), EncryptMethodList, nullptr))
    {
        // Both directions must judge the key alike, so tests need to look at only one status.
        EXPECT_EQ(KitDecryptInit(decryptor.get(), key.get(), DecryptMethodList, nullptr), status);
    }

    Outcome Encrypt(Bytes message, std::size_t step = kWhole) const
    {
        return EncryptMessage(encryptor.get(), message, step);
    }
    Outcome Decrypt(Bytes message, std::size_t step = kWhole) const
    {
        return DecryptMessage(decryptor.get(), message, step);
    }

    // Decrypts the expected bytes rather than what Encrypt produced, so a fault in one direction
    // cannot hide a matching one in the other.
    void ExpectBothWays(const Data& plain, const Data& encrypted, std::size_t step = kWhole) const
    {
        EXPECT_EQ(Encrypt(plain, step), (Outcome{kOk, encrypted}));
        EXPECT_EQ(Decrypt(encrypted, step), (Outcome{kOk, plain}));
    }

    // Members are initialised in the order declared here, and status is computed from key and
    // encryptor, so it has to stay after them.
    OwnedKey key;
    OwnedAlgorithm encryptor;
    OwnedAlgorithm decryptor;
    Status status;
};

Data PeerEncrypt(const EVP_CIPHER* type, const Data& key, const Data& iv, const Data& plain)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds between 1 and 16 bytes. A 32-byte message gains a whole block and fills all 48
    // bytes.
    Data encrypted(plain.size() + 16);
    int body = 0;
    int tail = 0;
    EXPECT_TRUE(EVP_EncryptInit(context.get(), type, key.data(), iv.data()) &&
                EVP_EncryptUpdate(context.get(), encrypted.data(), &body, plain.data(), plain.size()) &&
                EVP_EncryptFinal(context.get(), encrypted.data() + body, &tail));
    encrypted.resize(body + tail);
    return encrypted;
}

TEST(ToolkitAes, GivesTheExamplesOfFips197)
{
    const std::pair<std::size_t, const char*> examples[] = {{16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                                                            {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                                            {32, "8ea2b7ca516745bfeafc49904b496089"}};
    for (const auto& [keyLength, expected] : examples)
    {
        // With a zero IV the first CBC block equals the bare block cipher's output. A padding
        // block follows it, so only the first 32 hexadecimal digits are compared.
        const CipherPair aes(InfoAesCbcPad, kZeroIv.data(), Bytes(kKey).first(keyLength));
        EXPECT_EQ(ToHex(aes.Encrypt(FromHex("00112233445566778899aabbccddeeff")).output).substr(0, 32), expected);
    }
}

TEST(ToolkitAes, AgreesWithLibcryptoOnMessageAfterMessage)
{
    const std::pair<InfoAccessor, const EVP_CIPHER*> kinds[] = {{InfoAesCbcPad, EVP_aes_128_cbc()},
                                                                {InfoAesCbcPad, EVP_aes_192_cbc()},
                                                                {InfoAesCbcPad, EVP_aes_256_cbc()},
                                                                {InfoAes256CbcPad, EVP_aes_256_cbc()}};
    std::mt19937 source(2);
    for (const auto& [accessor, peer] : kinds)
    {
        const Data key = RandomData(source, EVP_CIPHER_key_length(peer));
        const Data iv = RandomData(source, 16);
        const CipherPair aes(accessor, iv.data(), key);
        // The same two objects handle 131 messages in a row, so finishing one must restore the
        // starting IV for the next.
        for (std::size_t length = 0; length <= 130; ++length)
        {
            const Data plain = RandomData(source, length);
            // Steps of 1 to 50 bytes make the pieces end at varying places within a block.
            aes.ExpectBothWays(plain, PeerEncrypt(peer, key, iv, plain), 1 + source() % 50);
        }
    }
}

TEST(ToolkitAes, PassesWycheproof)
{
    const auto cases = ReadWycheproof("aes_cbc_pkcs5_test.json");
    if (cases.empty())
        GTEST_SKIP() << kNoWycheproof;
    for (const WycheproofCase& test : cases)
    {
        SCOPED_TRACE(test.Name());
        // The IV comes from a temporary that is gone once the constructor returns, so the object
        // must hold its own copy for the calls below.
        const CipherPair aes(InfoAesCbcPad, test.Hex("iv").data(), test.Hex("key"));
        // An empty ciphertext has no last block to judge and gives 525; the other invalid cases
        // give 524.
        if (test.IsValid())
            aes.ExpectBothWays(test.Hex("msg"), test.Hex("ct"));
        else
            EXPECT_EQ(aes.Decrypt(test.Hex("ct")).status, test.Text("ct").empty() ? 525u : 524u);
    }
}

TEST(ToolkitAes, JudgesTheLastBlock)
{
    const CipherPair aes(InfoAesCbcPad, kZeroIv.data(), kKey);
    // Encrypts a block of the test's choosing and cuts off the padding block that follows. The
    // chosen block is then the last one, and its own tail is judged as padding.
    const auto decryptedAs = [&](const std::string& block) {
        return aes.Decrypt(Bytes(aes.Encrypt(FromHex(block)).output).first(16));
    };
    const std::string start = "00112233445566778899aabb";
    // The final 03 announces three padding bytes, leaving 13. If those three are not all 03 the
    // status is 524, yet the 13 bytes are still delivered. A count of 0x11, which is 17, or of
    // zero delivers nothing.
    EXPECT_EQ(decryptedAs(start + "cc030303"), (Outcome{kOk, FromHex(start + "cc")}));
    EXPECT_EQ(decryptedAs(start + "cc020303"), (Outcome{524, FromHex(start + "cc")}));
    EXPECT_EQ(decryptedAs(start + "cc030311"), (Outcome{524}));
    EXPECT_EQ(decryptedAs(start + "cc030300"), (Outcome{524}));
    EXPECT_EQ(aes.Decrypt(Data(15)), (Outcome{525}));

    const Data encrypted = aes.Encrypt(Data(5)).output;
    Data small(4);
    std::uint32_t length = 0;
    // The block is held back because it may be the last, so this call needs no output buffer.
    // Final then reports the 5 bytes it needs when offered 4.
    KitDecryptUpdate(aes.decryptor.get(), nullptr, &length, 0, encrypted.data(), 16, nullptr, nullptr);
    EXPECT_EQ(KitDecryptFinal(aes.decryptor.get(), small.data(), &length, 4, nullptr, nullptr), 536u);
    EXPECT_EQ(length, 5u);
}

TEST(ToolkitAes, ARefusedCallConsumesNothingAndInPlaceWorksWithBytesPending)
{
    const CipherPair aes(InfoAesCbcPad, kZeroIv.data(), kKey);
    const Data expected = aes.Encrypt(kKey).output;
    AlgorithmObject* object = aes.encryptor.get();
    Data buffer(kKey.begin() + 5, kKey.end());
    buffer.resize(48);
    std::uint32_t length = 0;
    // Leaves 5 bytes pending. With the 27 that follow they make exactly two blocks, so an output
    // limit of 31 is refused with 32 as the size needed, and the same call succeeds when repeated.
    EXPECT_EQ(KitEncryptUpdate(object, nullptr, &length, 0, kKey.data(), 5, nullptr, nullptr), kOk);
    EXPECT_EQ(KitEncryptUpdate(object, buffer.data(), &length, 31, buffer.data(), 27, nullptr, nullptr), 536u);
    EXPECT_EQ(length, 32u);
    // In place with 5 bytes pending, the first output block uses only 11 bytes of the buffer but
    // covers 16. The 5 unread input bytes must be saved before it is written.
    EXPECT_EQ(KitEncryptUpdate(object, buffer.data(), &length, 32, buffer.data(), 27, nullptr, nullptr), kOk);
    EXPECT_EQ(KitEncryptFinal(object, &buffer[32], &length, 15, nullptr, nullptr), 536u);
    EXPECT_EQ(KitEncryptFinal(object, &buffer[32], &length, 16, nullptr, nullptr), kOk);
    EXPECT_EQ(buffer, expected);
}

TEST(ToolkitCiphers, RefuseKeysAndParametersOfTheWrongSize)
{
    const Rc5Parameters rc5{16, 255, 32, kZeroIv.data()};
    // Some bad key lengths pass init and fail only at the first update: AES accepts 15 and 29
    // there, then gives 534. A key refused by init leaves the object uninitialised, which shows as
    // 514.
    const struct
    {
        InfoAccessor accessor;
        std::size_t keyLength;
        Status init;
        Status update;
    } cases[] = {
        {InfoAesCbcPad, 0, 528, 514},  {InfoAesCbcPad, 15, kOk, 534}, {InfoAesCbcPad, 20, 528, 514},
        {InfoAesCbcPad, 29, kOk, 534}, {InfoAesCbcPad, 33, 528, 514}, {InfoAes256CbcPad, 24, 542, 514},
        {InfoRc4, 0, 528, 514},        {InfoRc4, 256, kOk, kOk},      {InfoRc4, 257, 528, 514},
        {InfoRc5Cbc, 0, kOk, kOk},     {InfoRc5Cbc, 255, kOk, kOk},   {InfoRc5Cbc, 256, 535, 514},
    };
    for (const auto& test : cases)
    {
        const void* info = test.accessor == InfoRc5Cbc ? static_cast<const void*>(&rc5) : kZeroIv.data();
        const CipherPair cipher(test.accessor, info, Data(test.keyLength));
        EXPECT_EQ(cipher.status, test.init) << test.keyLength;
        EXPECT_EQ(cipher.Encrypt(kKey).status, test.update) << test.keyLength;
    }

    OwnedAlgorithm object;
    // Each set of parameters has one field out of range: the first, then the round count, which
    // may be 255 but not 256, then the third.
    for (const Rc5Parameters& bad : {Rc5Parameters{17, 12, 32, rc5.iv}, {16, 256, 32, rc5.iv}, {16, 12, 64, rc5.iv}})
        EXPECT_EQ(MakeAlgorithm(object, InfoRc5CbcPad, &bad), 541u);
}

TEST(ToolkitRc4, GivesTheKeyStreamsOfRfc6229UntilFinal)
{
    const char* const vectors[][3] = {
        {"0102030405", "b2396305f03dc027ccc3524a0a1118a8", "ff25b58995996707e51fbdf08b34d875"},
        {"0102030405060708090a0b0c0d0e0f10", "9ac7cc9a609d1ef7b2932899cde41b97", "a36a4c301ae8ac13610ccbc12256cacc"},
    };
    for (const auto& [key, first, at4096] : vectors)
    {
        const CipherPair rc4(InfoRc4, nullptr, FromHex(key));
        // Encrypting zeros yields the bare key stream. 4112 is 4096 + 16, so the last 16 bytes are
        // those at offset 4096, and steps of 37 do not line up with that.
        const Data stream = rc4.Encrypt(Data(4112), 37).output;
        EXPECT_EQ(ToHex(Bytes(stream).first(16)), first);
        EXPECT_EQ(ToHex(Bytes(stream).last(16)), at4096);
        EXPECT_EQ(rc4.Decrypt(stream).output, Data(4112));
        // After Final the object refuses further messages, even an empty one, instead of
        // continuing or repeating its key stream.
        EXPECT_EQ(rc4.Encrypt(kKey).status, 534u);
        EXPECT_EQ(rc4.Encrypt({}).status, 534u);
    }
}

TEST(ToolkitRc5, GivesTheVectorsOfRfc2040)
{
    const struct
    {
        InfoAccessor accessor;
        std::uint32_t rounds;
        const char *key, *iv, *plain, *encrypted;
    } vectors[] = {
        {InfoRc5Cbc, 0, "00", "0000000000000000", "0000000000000000", "7a7bba4d79111d1e"},
        {InfoRc5Cbc, 0, "00", "0102030405060708", "1020304050607080", "8b9ded91ce7794a6"},
        {InfoRc5Cbc, 1, "11", "0000000000000000", "0000000000000000", "2f759fe7ad86a378"},
        {InfoRc5Cbc, 12, "01020304", "0000000000000000", "ffffffffffffffff", "fc586f92f7080934"},
        {InfoRc5Cbc, 12, "01020304050607081020304050607080", "0102030405060708", "1020304050607080",
         "294ddb46b3278d60"},
        {InfoRc5CbcPad, 8, "0102030405", "0000000000000000", "ffffffffffffffff", "7875dbf6738c64788f34c3c681c99695"},
        {InfoRc5CbcPad, 8, "0102030405", "0000000000000000", "ffffffffffffffff7875dbf6738c647811223344556677",
         "7875dbf6738c64787cb3f1df34f948117fd1a023a5bba217"},
    };
    for (const auto& test : vectors)
    {
        const Data iv = FromHex(test.iv);
        const Rc5Parameters parameters{16, test.rounds, 32, iv.data()};
        const CipherPair rc5(test.accessor, &parameters, FromHex(test.key));
        if (test.accessor == InfoRc5Cbc)
        {
            // A partial block is refused, and leaves nothing behind for the next message.
            EXPECT_EQ(rc5.Encrypt(Data(11)).status, 525u);
            EXPECT_EQ(rc5.Decrypt(Data(11)).status, 525u);
        }
        // Steps of 3 do not divide the 8-byte block, so blocks are put together from several
        // calls. With padding, 8 bytes become 16 and 23 become 24.
        rc5.ExpectBothWays(FromHex(test.plain), FromHex(test.encrypted), 3);
    }
}

TEST(ToolkitCiphers, PaddingWorksOverTwoHeldBlocks)
{
    const Rc5Parameters parameters{16, 12, 32, kZeroIv.data()};
    const InfoType* unpadded = nullptr;
    InfoRc5Cbc(&unpadded);
    const CipherPair rc5(InfoRc5CbcPad, &parameters, kKey);
    // Wraps the unpadded RC5 type in a padding handler with the given hold mode and puts it into
    // the decryptor. The new handler has seen no key, so init has to run again before decrypting.
    const auto decryptHolding = [&](HoldMode mode) {
        rc5.decryptor->handler =
            std::make_unique<PaddingHandler>(static_cast<const AlgorithmInfoType&>(*unpadded), &parameters, mode);
        KitDecryptInit(rc5.decryptor.get(), rc5.key.get(), DecryptMethodList, nullptr);
        return rc5.Decrypt(rc5.Encrypt(kKey).output, 3);
    };
    EXPECT_EQ(decryptHolding(HoldMode::LastTwoBlocks), (Outcome{kOk, kKey}));
    EXPECT_EQ(decryptHolding(HoldMode{4}), (Outcome{534}));
}

// Leaves its blocks as they are, and has them padded with 0xEE in place of whatever the handler was given.
template <std::uint32_t size>
struct TransparentCipher : CipherMethod
{
    MethodStatus Init(const MethodSetup& setup) override
    {
        // Init receives the handler's padding settings and may replace the function in them, which
        // is what this test cipher does.
        setup.padding->pad = [](MutableBytes block, std::uint32_t length, const void*, const CipherCall&) {
            std::fill(block.begin() + length, block.end(), 0xEE);
            return kOk;
        };
        return MethodStatus::Ok;
    }
    MethodStatus Update(const Output& out, Bytes in, const CancelHook*) override
    {
        // Room is claimed before anything is copied, so a refused call writes nothing.
        if (!out.Claim(in.size()))
            return MethodStatus::OutputTooSmall;
        KitMemMove(out.data, in.data(), in.size());
        return MethodStatus::Ok;
    }
    MethodStatus Final(const Output&) override { return MethodStatus::Ok; }
    std::uint32_t BlockSize() const override { return size; }
};

TEST(ToolkitCiphers, TheBlockBufferedHandlerKeepsElevenBytesForPadding)
{
    // The object is created for RC4, and its type is reused in the records below so that the
    // method search finds a match.
    const AlgorithmInfoType& type = *kRc4EncryptRecord.type;
    const auto object = NewAlgorithm(InfoRc4);
    object->handler = std::make_unique<BlockBufferedHandler>(type, BlockPadding{}, nullptr);
    const auto init = [&](const AlgorithmMethodTable& table) {
        const MethodRecord record{&type, Direction::Encrypt, nullptr, &table};
        const MethodRecord* const methods[] = {&record, nullptr};
        return KitEncryptInit(object.get(), nullptr, methods, nullptr);
    };
    // Eleven bytes of a block are kept for padding. A block of 11 leaves no room for the message
    // and is refused, while 13 leaves room for two bytes.
    EXPECT_EQ(init(kMethodsOf<TransparentCipher<11>>), 535u);
    ASSERT_EQ(init(kMethodsOf<TransparentCipher<13>>), kOk);

    std::uint32_t length = 0;
    // The third byte is refused but the first two stay held, and they survive a Final without room
    // as well. The last call sends nothing new and gets 01 02 followed by eleven bytes of 0xEE.
    EXPECT_EQ(EncryptMessage(object.get(), FromHex("010203"), 1).status, 525u);
    EXPECT_EQ(KitEncryptFinal(object.get(), nullptr, &length, 0, nullptr, nullptr), 536u);
    EXPECT_EQ(ToHex(EncryptMessage(object.get(), {}).output), "0102" + std::string(22, 'e'));
}

} // namespace
} // namespace Tessara::Crypto::Test
