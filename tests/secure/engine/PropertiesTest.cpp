#include "src/secure/Settings.h"
#include "tests/secure/engine/EngineTest.h"
#include "tests/secure/support/Allocations.h"
#include "tests/support/FaultSweep.h"

using namespace SCE;
using peer::RsaUse;

namespace {

// An encrypting property as the other end knows it. The numbers are written out: they are what peers rely on.
struct Exchange
{
    std::uint32_t id;
    std::uint32_t flags;
    RsaUse rsa;
    bool aes;
    std::int32_t variant = -1;

    bool Has(std::uint32_t flag) const { return flags & flag; }
    bool Is256() const { return variant > 0; }
};

void PrintTo(const Exchange& exchange, std::ostream* out)
{
    *out << std::hex << exchange.id << "_variant" << std::max(exchange.variant, 0);
}

std::vector<Exchange> Exchanges()
{
    std::vector<Exchange> all = {
        {0xCABEEF01, 0x1110, RsaUse::Private}, {0xCABEEF02, 0x1110, RsaUse::Oaep},
        {0xCABEEF03, 0x1111, RsaUse::Oaep},    {0xCABEEF04, 0x1111, RsaUse::Private},
        {0xCABEEF05, 0x0101, RsaUse::Private}, {0xCACAFE60, 0x1, RsaUse::Oaep},
        {0xCACAFE61, 0x1, RsaUse::Public},
    };
    for (const std::int32_t variant : {-1, 1, 2, 3})
        all.insert(all.end(), {
                                  {0xCABEEF20, 0x1110, RsaUse::None, true, variant},
                                  {0xCABEEF21, 0x1111, RsaUse::None, true, variant},
                                  {0xCABEEF22, 0x101110, RsaUse::None, true, variant},
                                  {0xCABEEF23, 0x101111, RsaUse::None, true, variant},
                                  {0xCACAFE40, 0x1, RsaUse::None, true, variant},
                                  {0xCABEEF40, 0x1111, RsaUse::Oaep, true, variant},
                                  {0xCACAFE80, 0x10111, RsaUse::Private, true, variant},
                              });
    return all;
}

template <std::size_t Size>
Data ToData(const std::uint8_t (&bytes)[Size])
{
    return {bytes, bytes + Size};
}

Data ExpectedKey(const Exchange& exchange)
{
    const Data salted = kTestKey + ToData(Settings::kDerivationSalt);
    if (exchange.Has(FlagDerivedKey))
        return exchange.Is256() ? peer::Hash(EVP_sha256(), salted)
                                : peer::Hash(EVP_sha1(), salted) + ToData(Settings::kDerivationFiller);
    return kTestKey + Data(exchange.Is256() ? 16 : exchange.id == 0xCACAFE80 ? 8 : 0, 0xAA);
}

// The receiving end has the other half of the RSA pair. Where the message carries the AES key, it has none of its own.
Outcome Receive(const Exchange& exchange, const Data& message)
{
    FullProperty property(exchange.id, exchange.variant);
    if (exchange.rsa != RsaUse::None)
    {
        property.key.reset();
        property.iv.reset();
    }
    const SecureObject object = SecureContentEngine::CreateSecureObject(property);
    if (!object)
        return {kNoSuchObject};
    object->SetAlgorithm(Field::kRsaAlgorithm, exchange.rsa == RsaUse::Oaep     ? Crypto::InfoRsaOaepPrivate
                                               : exchange.rsa == RsaUse::Public ? Crypto::InfoRsaPkcs1Private
                                                                                : Crypto::InfoRsaPkcs1Public);
    return Inverse(*object, message);
}

Outcome Send(const Exchange& exchange)
{
    FullProperty property(exchange.id, exchange.variant);
    return Process(property, kTestPlain);
}

// Whatever fails on the way, success must mean the right data.
bool RoundTrips(const Exchange& exchange)
{
    const Outcome sent = Send(exchange);
    const Outcome received = sent.code == kSuccess ? Receive(exchange, sent.bytes) : sent;
    EXPECT_TRUE(received.code != kSuccess || received.bytes == kTestPlain);
    return received.code == kSuccess;
}

class EncryptingProperty : public HostTest, public testing::WithParamInterface<Exchange>
{
};

TEST_P(EncryptingProperty, IsReadByLibcryptoAndByItsInverse)
{
    const Exchange& exchange = GetParam();
    const Outcome sent = Send(exchange);
    ASSERT_EQ(sent.code, 7000);

    Data rest = sent.bytes;
    const auto take = [&](std::size_t bytes) {
        const std::size_t length = exchange.Has(FlagEncoded) ? (bytes + 2) / 3 * 4 : bytes;
        const Data part = Slice(rest, 0, length);
        rest = Slice(rest, length);
        return exchange.Has(FlagEncoded) ? peer::FromPrintable(part) : part;
    };
    const Data key = ExpectedKey(exchange);
    const Data iv = exchange.id == 0xCACAFE80 ? ToData(Settings::kDefaultIv) : kTestIv;
    const auto decrypt = [&](const Data& part) {
        if (!exchange.aes)
            return TestPair().Open(exchange.rsa, part);
        return exchange.variant == 3 ? peer::DecryptGcm(key, part) : peer::DecryptCbc(key, iv, part);
    };
    const Data digest = peer::Hash(exchange.Is256() ? EVP_sha256() : EVP_sha1(), kTestPlain);

    if (exchange.Has(FlagVersionSignature))
    {
        EXPECT_THAT(take(6), ElementsAre(0x03, 0x02, exchange.id & 0xFF, 0xEF, 0xBE, 0xCA));
    }
    if (exchange.Has(FlagDigestBlock) && exchange.rsa == RsaUse::None)
    {
        EXPECT_EQ(decrypt(take(exchange.variant == 3 ? 60 : exchange.Is256() ? 48 : 32)), digest);
    }
    else if (exchange.Has(FlagDigestBlock))
    {
        const Data carried = exchange.Has(FlagKeyBlockWithoutIv) ? key : key + iv;
        EXPECT_EQ(TestPair().Open(exchange.rsa, take(128)), exchange.aes ? digest + carried : digest);
    }
    const Data data = take(rest.size());
    EXPECT_EQ(exchange.Has(FlagCipher) ? decrypt(data) : data, kTestPlain);
    EXPECT_EQ(Receive(exchange, sent.bytes).bytes, kTestPlain);
}

TEST_P(EncryptingProperty, FailsCleanlyForEachAllocation)
{
    FailEachAllocation([this] { return RoundTrips(GetParam()); });
}

INSTANTIATE_TEST_SUITE_P(Engine, EncryptingProperty, testing::ValuesIn(Exchanges()), testing::PrintToStringParamName());

SweepScenario RoundTripSweep(const char* name, Exchange exchange)
{
    return {.name = name, .arrange = [] { TestPair(); }, .act = [exchange] { RoundTrips(exchange); }};
}

FAULT_SWEEP(Engine, RoundTripSweep("Cbc", {0xCACAFE40, 0x1, RsaUse::None, true, 2}),
            RoundTripSweep("GcmEnvelope", {0xCABEEF40, 0x1111, RsaUse::Oaep, true, 3}));

using Engine = HostTest;

TEST_F(Engine, DigestsAndEncodes)
{
    for (const Data& input : {FromText("abc"), Data(), Data(1'000'000, 'a')})
    {
        const Data sha1 = peer::Hash(EVP_sha1(), input);
        const Data md5 = peer::Hash(EVP_md5(), input);
        const Data sha256 = peer::Hash(EVP_sha256(), input);
        const std::pair<std::uint32_t, Data> cases[] = {
            {0xCACAFE20, sha1},
            {0xCACAFE21, md5},
            {0xCACAFE22, peer::ToText(sha1)},
            {0xCACAFE23, peer::ToText(md5)},
            {0xCACAFE24, sha256},
            {0xCACAFE25, peer::ToText(sha256)},
            {0xCACAFE01, peer::ToText(input)},
        };
        for (const auto& [id, expected] : cases)
        {
            SecureProperty property(id, 1);
            const Outcome outcome = Process(property, input);
            EXPECT_EQ(outcome.code, expected.empty() ? -7006 : 7000) << std::hex << id;
            EXPECT_EQ(outcome.bytes, expected) << std::hex << id;
        }

        // Of these only the encoding has an inverse, which the engine's object offers too.
        SecureProperty printable(0xCACAFE01, 1);
        const SecureObject object = SecureContentEngine::CreateSecureObject(printable);
        if (!input.empty())
        {
            EXPECT_EQ(Inverse(*object, peer::ToText(input)).bytes, input);
        }
    }
    for (const std::uint32_t id : {0xCACAFE01, 0xCACAFE20, 0xCACAFE21, 0xCACAFE22, 0xCACAFE23, 0xCACAFE24, 0xCACAFE25})
    {
        FailEachAllocation([id] {
            SecureProperty property(id, 1);
            return Process(property, kTestPlain).code == kSuccess;
        });
    }
}

TEST_F(Engine, RefusesWhatItCannotRun)
{
    const std::pair<std::uint32_t, ResultCode> cases[] = {
        {0, -7015}, {0xCACAFE02, -7015}, {0xCABEEF06, -7015}, {0xCACAFE26, -7004}, {0xCACAFE60, -7005},
    };
    for (const auto& [id, code] : cases)
    {
        SecureProperty property(id, 1);
        EXPECT_EQ(Process(property, kTestPlain).code, code) << std::hex << id;
    }
}

TEST_F(Engine, WipesThePropertyOnlyWhereItTakesTheMaterial)
{
    FullProperty hashing(Property::kSha1);
    Process(hashing, kTestPlain);
    EXPECT_EQ(Data(hashing.key.get(), hashing.key.get() + hashing.keyLength), kTestKey);

    FullProperty failing(Property::kRsaOaep, kVariantAes256);
    const std::uint32_t pieceLength = failing.privatePieceLength;
    EXPECT_EQ(Process(failing, Data(87, 1)).code, -7017);
    EXPECT_THAT(std::span(failing.key.get(), 16), testing::Each(0));
    EXPECT_THAT(std::span(failing.privateKeyPieces[2].get(), pieceLength), testing::Each(0));
    EXPECT_EQ(failing.keyLength + failing.ivLength + failing.privatePieceLength + failing.publicPieceLength, 0u);
    EXPECT_EQ(failing.variant, -1);
}

TEST_F(Engine, LeavesNeitherKeyNorDataInFreedMemory)
{
    for (const Data& secret : {kTestKey, kTestPlain, Slice(TestPair().PrivateText(), 400, 16)})
        EXPECT_EQ(CountUnwipedBlocks(secret,
                                     [] {
                                         EXPECT_TRUE(RoundTrips({0xCABEEF40, 0x1111, RsaUse::Oaep, true}));
                                     }),
                  0);
}

TEST_F(Engine, DrawsAFreshKeyWhereNoneIsGiven)
{
    struct Case
    {
        std::uint32_t id;
        std::int32_t variant;
        Data key;
        std::uint32_t keyLength;
        std::size_t blockLength; // digest, key, IV
    };
    const Case cases[] = {
        {0xCABEEF40, -1, {}, 0, 20 + 16 + 16},  {0xCABEEF40, -1, {}, 24, 20 + 24 + 16},
        {0xCABEEF40, -1, {}, 32, 20 + 32 + 16}, {0xCABEEF40, 2, {}, 24, 32 + 32 + 16},
        {0xCACAFE80, -1, {}, 0, 20 + 24},
    };
    std::set<Data> keys = {Data(12)};
    for (const Case& given : cases)
    {
        FullProperty property(given.id, given.variant);
        property.key.reset();
        if (!given.key.empty())
            Fill(property.key, property.keyLength, given.key);
        property.keyLength = given.keyLength;

        const bool stamped = given.id == 0xCABEEF40;
        const Data text = Slice(Process(property, kTestPlain).bytes, stamped ? 8 : 0, 172);
        const Data block = TestPair().Open(stamped ? RsaUse::Oaep : RsaUse::Private, peer::FromPrintable(text));
        EXPECT_EQ(block.size(), given.blockLength);
        EXPECT_TRUE(keys.insert(Slice(block, given.variant > 0 ? 32 : 20, 12)).second);
    }
}

// A key or IV of zeros is still the caller's: the other end knows it, and a drawn one would leave the message
// unreadable.
TEST_F(Engine, UsesTheKeyAndIvItIsGivenEvenWhenTheyAreZeros)
{
    FullProperty aes(Property::kAes);
    Fill(aes.key, aes.keyLength, Data(16));
    Fill(aes.iv, aes.ivLength, Data(16));
    const Outcome sealed = Process(aes, kTestPlain);
    ASSERT_EQ(sealed.code, 7000);
    EXPECT_EQ(peer::DecryptCbc(Data(16), Data(16), sealed.bytes), kTestPlain);

    const std::tuple<std::uint32_t, Data, Data> envelopes[] = {
        {0xCABEEF40, Data(32), Data(32)},
        {0xCACAFE80, Data(4), Data(4) + Data(20, 0xAA)},
    };
    for (const auto& [id, given, carried] : envelopes)
    {
        FullProperty property(id);
        Fill(property.key, property.keyLength, given);
        const bool stamped = id == 0xCABEEF40;
        const Data text = Slice(Process(property, kTestPlain).bytes, stamped ? 8 : 0, 172);
        const Data block = TestPair().Open(stamped ? RsaUse::Oaep : RsaUse::Private, peer::FromPrintable(text));
        EXPECT_EQ(Slice(block, 20, carried.size()), carried) << std::hex << id;
    }
}

TEST_F(Engine, TakesALargerKeyAsOneText)
{
    const peer::RsaPair pair(2048);
    SecureProperty property(Property::kRsaOaep, 1);
    Fill(property.encodedKey, property.encodedKeyLength, pair.PublicText());
    property.modulusBits = 2048;
    const Data longest(256 - 42, 7);
    EXPECT_EQ(pair.Open(RsaUse::Oaep, Process(property, longest).bytes), longest);
}

} // namespace
