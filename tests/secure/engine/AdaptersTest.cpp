/*
 * Runs the CNG and toolkit adapters against Wycheproof's vectors, against faults injected into the
 * CNG calls and through the factory functions that choose between them. An adapter works on the
 * buffer given at construction through ProcessCurrent, or on a new one through ProcessInput. A
 * failed step gives an empty buffer, and LastError tells which step it was.
 */
#include "src/secure/adapters/CngAdapters.h"
#include "src/secure/adapters/ToolkitAdapters.h"
#include "tests/secure/engine/EngineTest.h"
#include "tests/secure/support/Wycheproof.h"

using namespace SCE;

namespace {

class Adapters : public HostTest
{
protected:
    // Two copies of a 16-byte key, as the CNG adapters need 32 bytes.
    const Data key = kTestKey + kTestKey;
    const Buffer plain{kTestPlain};
};

// Replaces the drawn nonce by a given one, so that the output can be compared with a vector.
struct FixedNonceEncrypt : CNGGCMEncrypt
{
    using CNGGCMEncrypt::CNGGCMEncrypt;
    Buffer MakeNonce() override { return Buffer(nonce); }

    // Has to be set after construction and before the first message is processed.
    Data nonce;
};

TEST_F(Adapters, GcmPassesWycheproof)
{
    const auto cases = ReadWycheproof("aes_gcm_test.json");
    if (cases.empty())
        GTEST_SKIP() << kNoWycheproof;
    int applied = 0;
    for (const WycheproofCase& test : cases)
    {
        // Keeps the vectors the adapters can express: keys of 256 bits, nonces of 96 bits and no
        // additional data.
        if (test.Number("keySize") != 256 || test.Number("ivSize") != 96 || !test.Text("aad").empty())
            continue;
        SCOPED_TRACE(test.Name());
        ++applied;
        // The adapters' own layout: 16 bytes of tag, 12 of nonce, then the ciphertext.
        const Buffer message(test.Hex("tag") + test.Hex("iv") + test.Hex("ct"));
        const Buffer text(test.Hex("msg"));

        FixedNonceEncrypt encryptor(&text, test.Hex("key"));
        encryptor.nonce = test.Hex("iv");
        // A vector that is not valid must differ from what the encryptor makes of the same text.
        EXPECT_EQ(encryptor.ProcessCurrent().Equals(message), test.IsValid());

        CNGGCMDecrypt decryptor(&message, test.Hex("key"));
        EXPECT_EQ(Contents(decryptor.ProcessCurrent()), test.IsValid() ? Contents(text) : Data());
        // An empty text has a code of its own, whether the vector is valid or not.
        EXPECT_EQ(decryptor.LastError(), text.Length() == 0 ? -7035 : test.IsValid() ? -7021 : -7033);
    }
    // Keeps the test from passing when the filter above lets next to nothing through.
    EXPECT_GT(applied, 40);
}

TEST_F(Adapters, CbcPassesWycheproof)
{
    const auto cases = ReadWycheproof("aes_cbc_pkcs5_test.json");
    if (cases.empty())
        GTEST_SKIP() << kNoWycheproof;
    for (const WycheproofCase& test : cases)
    {
        if (test.Number("keySize") != 256)
            continue;
        SCOPED_TRACE(test.Name());
        const Data iv = test.Hex("iv");
        const Buffer ciphertext(test.Hex("ct"));
        const Buffer text(test.Hex("msg"));
        const Buffer decrypted = CNGCBCDecrypt(&ciphertext, test.Hex("key"), iv.data()).ProcessCurrent();
        EXPECT_EQ(bool(decrypted), test.IsValid());
        EXPECT_TRUE(!decrypted || decrypted.Equals(text));
        // Encrypting the text gives proper padding, so the ciphertext of a vector that is not
        // valid cannot come out.
        EXPECT_EQ(CNGCBCEncrypt(&text, test.Hex("key"), iv.data()).ProcessCurrent().Equals(ciphertext), test.IsValid());
    }
}

TEST_F(Adapters, GcmDrawsANonceForEachMessageAndStopsAfterAForgedOne)
{
    CNGGCMEncrypt encryptor(nullptr, key);
    EXPECT_FALSE(encryptor.Run());
    const Buffer first = encryptor.ProcessInput(&plain);
    // Encrypts the same text again, so only the nonce, 12 bytes behind the tag, can make the
    // difference looked for below.
    const Buffer second = encryptor.ProcessCurrent();
    EXPECT_NE(Slice(Contents(first), 16, 12), Slice(Contents(second), 16, 12));

    CNGGCMDecrypt decryptor(&first, key);
    ASSERT_TRUE(decryptor.Run());
    EXPECT_EQ(decryptor.OutputLength(), plain.Length());
    // Changes one bit of the tag. After that the decryptor refuses even the first message, which
    // it had accepted before.
    second.Data()[0] ^= 1;
    EXPECT_FALSE(decryptor.ProcessInput(&second));
    EXPECT_EQ(decryptor.LastError(), -7033);
    EXPECT_FALSE(decryptor.ProcessInput(&first));
}

TEST_F(Adapters, EachFailureOfCngHasItsCode)
{
    // The number tells how many calls succeed before the fault. Two calls of the same function can
    // so be told apart: a failure of the first BCryptEncrypt is -7029, of the second -7008.
    const std::tuple<const char*, Fault, int, ResultCode> cases[] = {
        {"BCryptOpenAlgorithmProvider", Fault::Status, 0, -7022},
        {"BCryptGetProperty", Fault::Status, 0, -7023},
        {"BCryptGetProperty", Fault::Status, 1, -7024},
        {"BCryptSetProperty", Fault::Status, 0, -7026},
        {"BCryptGenerateSymmetricKey", Fault::Status, 0, -7027},
        {"BCryptSetProperty", Fault::Foreign, 0, -7028},
        {"BCryptEncrypt", Fault::Status, 0, -7029},
        {"BCryptEncrypt", Fault::Status, 1, -7008},
        {"BCryptEncrypt", Fault::Exception, 1, -7030},
        {"BCryptDecrypt", Fault::Status, 0, -7031},
        {"BCryptDecrypt", Fault::Status, 1, -7009},
        {"BCryptDecrypt", Fault::Exception, 1, -7032},
    };
    const Key cipherKey(Crypto::KeyInfoRaw, Buffer(key));
    for (const Chaining chaining : {Chaining::Cbc, Chaining::Gcm})
        for (const auto& [call, fault, spared, code] : cases)
        {
            const CipherSetup setup = {cipherKey, nullptr, kTestIv.data(), Mode::Cng, chaining};
            Fail(call, fault, spared);
            Adapter adapter;
            MakeEncryptor(setup, &plain, adapter);
            // A fault in the setup or in BCryptEncrypt already stops the encryptor, and its code
            // is the one compared. A fault in BCryptDecrypt lets the message through, so a
            // decryptor takes the adapter's place and must fail.
            if (const Buffer message = adapter->ProcessCurrent())
            {
                MakeDecryptor(setup, &message, adapter);
                EXPECT_FALSE(adapter->ProcessCurrent());
            }
            EXPECT_EQ(adapter->LastError(), code);
            // Without this, a fault still armed could strike in the next round.
            ClearFaults();
        }

    EXPECT_EQ(CNGGCMEncrypt(&plain, kTestKey).LastError(), -7027) << "a key of 16 bytes";
    Script("BCryptGetProperty", 0, {32});
    EXPECT_EQ(CNGGCMEncrypt(&plain, key).LastError(), -7025);
}

TEST_F(Adapters, TheFactoryKnowsTwoModes)
{
    const Key cipherKey(Crypto::KeyInfoRaw, Buffer(key));
    Adapter adapter;
    EXPECT_EQ(MakeEncryptor({.key = cipherKey, .mode = Mode(3)}, &plain, adapter), -7034);
    // With only a key and a mode given, the factory leaves the adapter empty.
    MakeEncryptor({.key = cipherKey, .mode = Mode::Cng}, &plain, adapter);
    EXPECT_FALSE(adapter);

    // RC5 takes a record with a pointer in it, which must never be read out of an IV.
    const Data iv = FromHex("10000000 0c000000 20000000 00000000");
    // The IV's first three words read as 16, 12 and 32, like the parameters in the next test, so
    // it would pass for a record if it were taken for one. An adapter is made, but it does not
    // run.
    MakeEncryptor({cipherKey, Crypto::InfoRc5CbcPad, iv.data()}, &plain, adapter);
    EXPECT_FALSE(adapter->Run());
}

TEST_F(Adapters, TheToolkitsOtherCiphersRoundTrip)
{
    const Key cipherKey(Crypto::KeyInfoRaw, Buffer(Slice(key, 0, 8)));
    const Crypto::Rc5Parameters parameters = {16, 12, 32, kTestIv.data()};
    // The stream cipher keeps the 26 bytes of the text, while padding brings the block cipher's
    // output to 32. Both are handed the same parameters.
    for (const auto& [type, length] : {std::pair{&Crypto::InfoRc4, 26u}, {&Crypto::InfoRc5CbcPad, 32u}})
    {
        const Buffer ciphertext = Encrypt(&plain, cipherKey, type, &parameters).ProcessCurrent();
        EXPECT_EQ(ciphertext.Length(), length);
        EXPECT_EQ(Contents(Decrypt(&ciphertext, cipherKey, type, &parameters).ProcessCurrent()), kTestPlain);
    }
}

} // namespace
