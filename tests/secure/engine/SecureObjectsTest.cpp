#include "src/secure/objects/AESEncryption.h"
#include "src/secure/objects/CreateHash.h"
#include "src/secure/objects/PBKDF2Crypto.h"
#include "src/secure/objects/RFC1113Encode.h"
#include "src/secure/objects/RSAAESEncryption.h"
#include "src/secure/objects/RSAEncryption.h"
#include "standin/control/Files.h"
#include "tests/secure/engine/EngineTest.h"
#include "tests/secure/support/Allocations.h"
#include "tests/secure/support/Wycheproof.h"
#include "tests/support/FaultSweep.h"

using namespace SCE;
using namespace Tessara::Crypto;

namespace {

using SecureObjects = HostTest;

constexpr std::uint32_t kSealed = FlagCipher | FlagDigestBlock;
constexpr char kKeyFile[] = "C:\\Keys\\public.txt";

template <class Object>
SecureObject Make(std::uint32_t flags, std::int32_t variant = kVariantDefault)
{
    SecureObject object = MakeSecureObject<Object>();
    object->SetWord(Field::kIdAndVersion, 0xCACAFE25, 1);
    object->SetWord(Field::kFlags, flags, 0);
    object->SetWord(Field::kVariant, variant, 0);
    return object;
}

template <class Object>
SecureObject MakeRsa(std::uint32_t flags, InfoAccessor algorithm, std::int32_t variant = kVariantDefault)
{
    SecureObject object = Make<Object>(flags, variant);
    object->SetAlgorithm(Field::kRsaAlgorithm, algorithm);
    const bool isPrivate = algorithm == InfoRsaOaepPrivate || algorithm == InfoRsaPkcs1Private;
    SetBytes(*object, Field::kEncodedKey, isPrivate ? TestPair().PrivateText() : TestPair().PublicText());
    return object;
}

void PutKeyFile()
{
    const Data text = TestPair().PublicText();
    PutFile(kKeyFile, std::string(text.begin(), text.end()).insert(64, "\r\n") + "\r\n");
}

TEST_F(SecureObjects, EveryClassRoundTripsUnderEveryCombinationOfFlags)
{
    for (std::uint32_t bits = 0; bits < 16; ++bits)
    {
        const std::uint32_t flags = (bits & 1) | (bits & 2) << 3 | (bits & 4) << 6 | (bits & 8) << 9;
        SCOPED_TRACE(testing::Message() << "flags " << std::hex << flags);
        const auto expectRoundTrip = [](const SecureObject& sender, const SecureObject& receiver) {
            EXPECT_EQ(Inverse(*receiver, Process(*sender, kTestPlain).bytes).bytes, kTestPlain);
        };
        for (const SecureObject& aes : {Make<AESEncryption>(flags), Make<AES256Encryption>(flags),
                                        Make<AES256CNGEncryption>(flags, 2), Make<AES256CNGEncryption>(flags, 3)})
            expectRoundTrip(aes, aes);
        expectRoundTrip(MakeRsa<RSAEncryption>(flags, InfoRsaOaepPublic),
                        MakeRsa<RSAEncryption>(flags, InfoRsaOaepPrivate));
        // Without a digest block there is nothing to carry the key.
        if ((flags & kSealed) == FlagCipher)
            continue;
        expectRoundTrip(MakeRsa<RSAAESEncryption>(flags, InfoRsaOaepPublic),
                        MakeRsa<RSAAESEncryption>(flags, InfoRsaOaepPrivate));
        expectRoundTrip(MakeRsa<RSAAES256Encryption>(flags, InfoRsaOaepPublic),
                        MakeRsa<RSAAES256Encryption>(flags, InfoRsaOaepPrivate));
        for (const std::int32_t variant : {2, 3})
            expectRoundTrip(MakeRsa<RSAAES256CNGEncryption>(flags, InfoRsaOaepPublic, variant),
                            MakeRsa<RSAAES256CNGEncryption>(flags, InfoRsaOaepPrivate, variant));
    }
}

TEST_F(SecureObjects, WithoutACipherTheDataIsOnlyFramed)
{
    EXPECT_EQ(Process(*Make<AESEncryption>(0), kTestPlain).bytes, kTestPlain);
    EXPECT_EQ(Process(*Make<RSAEncryption>(FlagEncoded), FromText("a")).bytes, FromText("YQ=="));
    EXPECT_EQ(Process(*Make<AESEncryption>(FlagVersionSignature), {9}).bytes, FromHex("01 00 25 FE CA CA 09"));
    EXPECT_EQ(Process(*Make<AESEncryption>(FlagVersionSignature), {}).code, -7010);
}

TEST_F(SecureObjects, AShortIvAndKeyArePaddedAndALongKeyIsCut)
{
    std::mt19937 source(1);
    for (const auto& [given, used] : {std::pair{5, 16}, {16, 16}, {17, 24}, {24, 24}, {25, 32}, {40, 32}})
    {
        const Data key = RandomData(source, given);
        const SecureObject object = Make<AESEncryption>(FlagCipher);
        object->SetAlgorithm(Field::kCipherAlgorithm, InfoRc4);
        SetBytes(*object, Field::kIv, Slice(kTestIv, 0, 10));
        SetBytes(*object, Field::kKey, key);
        EXPECT_EQ(peer::DecryptCbc(Slice(key + Data(16, 0xAA), 0, used), Slice(kTestIv, 0, 10) + Data(6, 0xBB),
                                   Process(*object, kTestPlain).bytes),
                  kTestPlain)
            << given;
    }
}

TEST_F(SecureObjects, RsaTakesOneBlock)
{
    for (const auto& [algorithm, longest] : {std::pair{&InfoRsaOaepPublic, 86}, {&InfoRsaPkcs1Public, 117}})
    {
        const SecureObject object = MakeRsa<RSAEncryption>(FlagCipher, algorithm);
        EXPECT_EQ(Process(*object, Data(longest, 1)).code, 7000);
        EXPECT_EQ(Process(*object, Data(longest + 1, 1)).code, -7017);
        object->SetWord(Field::kModulusBits, 64, 0);
        EXPECT_EQ(Process(*object, {1}).code, -7017) << "a modulus smaller than the padding";
    }
    EXPECT_EQ(Process(*MakeRsa<RSAEncryption>(FlagCipher, InfoRsaOaepPrivate), {1}).code, -7008);
    EXPECT_EQ(Process(*MakeRsa<RSAEncryption>(FlagCipher, nullptr), {1}).code, -7008);
}

TEST_F(SecureObjects, ADamagedMessageIsRefusedWithItsOwnCode)
{
    const SecureObject object = Make<AESEncryption>(FlagDigestBlock | FlagEncoded | FlagVersionSignature);
    SetBytes(*object, Field::kIv, kTestIv);
    SetBytes(*object, Field::kKey, kTestKey);
    const Data message = Process(*object, kTestPlain).bytes;
    const auto with = [&](std::size_t position, std::string_view text) {
        return Slice(message, 0, position) + FromText(text) + Slice(message, position + text.size());
    };
    const std::tuple<const char*, Data, ResultCode> cases[] = {
        {"only a signature", Slice(message, 0, 8), -7016},
        {"no data", Slice(message, 0, 8 + 44), -7016},
        {"another version", with(0, "B"), -7013},
        {"another property", with(7, "A"), -7013},
        {"a signature that is no text", with(3, "*"), -7013},
        {"a short signature", with(6, "=="), -7013},
        {"a digest block that is no text", with(20, "*"), -7007},
        {"a digest block of 33 bytes", with(8 + 43, "A"), -7009},
        {"data that is no text", with(60, "*"), -7007},
        {"other data", with(52, "AAAA"), -7014},
    };
    for (const auto& [name, damaged, code] : cases)
        EXPECT_EQ(Inverse(*object, damaged).code, code) << name;
}

TEST_F(SecureObjects, AKeyBlockMustHoldTheDigestTheKeyAndTheIv)
{
    constexpr std::uint32_t kWithoutIv = kSealed | FlagKeyBlockWithoutIv;
    const std::pair<SecureObject, std::size_t> cases[] = {
        {MakeRsa<RSAAESEncryption>(kWithoutIv, InfoRsaOaepPrivate), 20 + 1},
        {MakeRsa<RSAAESEncryption>(kSealed, InfoRsaOaepPrivate), 20 + 16 + 16},
        {MakeRsa<RSAAES256Encryption>(kWithoutIv, InfoRsaOaepPrivate), 32 + 1},
        {MakeRsa<RSAAES256CNGEncryption>(kWithoutIv, InfoRsaOaepPrivate, 2), 32 + 32},
        {MakeRsa<RSAAES256CNGEncryption>(kSealed, InfoRsaOaepPrivate, 3), 32 + 32 + 16},
    };
    const SecureObject wrapper = MakeRsa<RSAEncryption>(FlagCipher, InfoRsaOaepPublic);
    for (const auto& [object, shortest] : cases)
    {
        EXPECT_EQ(Inverse(*object, Process(*wrapper, Data(shortest - 1, 1)).bytes + Data{0}).code, -7016) << shortest;
        EXPECT_EQ(Inverse(*object, Process(*wrapper, Data(shortest, 1)).bytes + Data{0}).code, -7009) << shortest;
    }
}

TEST_F(SecureObjects, AKeyFileGoesBeforeTheConfiguredKeyEvenWhenItIsUnusable)
{
    PutKeyFile();
    PutFile("C:\\Keys\\empty.txt", "");
    PutFile("C:\\Keys\\other.txt", "YWJj");
    const SecureObject object = MakeRsa<RSAEncryption>(FlagCipher, InfoRsaOaepPublic);
    for (const char* unusable : {"C:\\Keys\\missing.txt", "C:\\Keys\\empty.txt", "C:\\Keys\\other.txt"})
        EXPECT_EQ(Process(*object, kTestPlain, unusable).code, -7005) << unusable;
    EXPECT_EQ(Process(*MakeRsa<RSAEncryption>(FlagCipher, InfoRsaOaepPublic), kTestPlain, "").code, 7000);

    SetBytes(*object, Field::kEncodedKey, FromText("YWJj"));
    EXPECT_EQ(TestPair().Open(peer::RsaUse::Oaep, Process(*object, kTestPlain, kKeyFile).bytes), kTestPlain);
    EXPECT_EQ(Process(*object, kTestPlain).code, 7000) << "the loaded key is kept";
}

TEST_F(SecureObjects, NoKeyIsDrawnWithoutTheSystemsGenerator)
{
    Fail("BCryptGenRandom");
    EXPECT_EQ(Process(*Make<AESEncryption>(FlagCipher), kTestPlain).code, -7005);
    EXPECT_THAT(CallsTo("MachineState::SetErrorMode"), ElementsAre(Texts{"1"}, Texts{"0"}));
    EXPECT_THAT(CallsTo("MachineState::ReadVolume"), ElementsAre(Texts{"C:\\"}));
}

TEST_F(SecureObjects, OnlyEncryptionPassesAnAdaptersCodeOn)
{
    const SecureObject object = Make<AES256CNGEncryption>(FlagCipher, kVariantCngCbc);
    const Data message = Process(*object, kTestPlain).bytes;
    Fail("BCryptOpenAlgorithmProvider");
    EXPECT_EQ(Process(*object, kTestPlain).code, -7022);
    EXPECT_EQ(Inverse(*object, message).code, -7009);
}

TEST_F(SecureObjects, PrintableTextIsDecodedAndADigestIsNot)
{
    RFC1113Encode printable;
    EXPECT_EQ(Inverse(printable, FromText("YW\r\n J\tj")).bytes, FromText("abc"));
    EXPECT_EQ(Inverse(printable, FromText("YW*j")).code, -7006);

    CreateHash hash(InfoSha1);
    const Outcome outcome = Inverse(hash, kTestPlain);
    EXPECT_EQ(outcome.code, 7000);
    EXPECT_THAT(outcome.bytes, IsEmpty());
}

Outcome Derive(const Data& password, const Data& salt, std::uint32_t iterations)
{
    PBKDF2Crypto object;
    SetBytes(object, Field::kSalt, salt);
    object.SetBytes(Field::kSalt, kTestIv.data(), 0);
    object.SetWord(Field::kIterations, iterations, 0);
    return Process(object, password);
}

TEST_F(SecureObjects, Pbkdf2PassesWycheproof)
{
    const auto cases = ReadWycheproof("pbkdf2_hmacsha256_test.json");
    if (cases.empty())
        GTEST_SKIP() << kNoWycheproof;
    // Keys of different lengths agree as far as both go.
    for (const WycheproofCase& test : cases)
    {
        const Data key = Derive(test.Hex("password"), test.Hex("salt"), test.Number("iterationCount")).bytes;
        EXPECT_THAT(key, SizeIs(32));
        EXPECT_EQ(Slice(key, 0, test.Number("dkLen")), Slice(test.Hex("dk"), 0, 32)) << test.Name();
    }
}

TEST_F(SecureObjects, Pbkdf2NamesItsFailures)
{
    EXPECT_EQ(PBKDF2Crypto().Process(nullptr, 4, nullptr, nullptr, nullptr), 7018);
    EXPECT_THAT(CallOrder({"BCrypt"}), IsEmpty());
    for (const auto& [call, code] : {std::pair{"BCryptOpenAlgorithmProvider", 7020},
                                     {"BCryptGetProperty", 7019},
                                     {"BCryptDeriveKeyPBKDF2", -7004}})
    {
        Fail(call);
        EXPECT_EQ(Derive(kTestPlain, kTestIv, 2).code, code);
        ClearFaults();
    }
    FailEachAllocation([] { return Derive(kTestPlain, kTestIv, 2).code == kSuccess; });
}

FAULT_SWEEP(SecureObjects, {.name = "Pbkdf2", .act = [] { Derive(kTestPlain, kTestIv, 2); }},
            {.name = "KeyFile", .arrange = PutKeyFile, .act = [] {
                 Process(*MakeRsa<RSAEncryption>(FlagCipher, InfoRsaOaepPublic), kTestPlain, kKeyFile);
             }});

} // namespace
