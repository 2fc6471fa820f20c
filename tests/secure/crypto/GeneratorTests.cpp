/*
 * Tests two pseudo-random generators: the SHA-1 one of FIPS 186-2, reached through the toolkit
 * calls, and an MD5 counter generator called directly. The tests track the expected state
 * themselves, hashing with libcrypto through PeerDigest and stepping with AddBigEndian, and then
 * compare output. GenerateFrom starts an unseeded generator at a chosen state, which lets a test
 * predict what a seeded one must give next.
 */
#include "src/secure/crypto/random/Generators.h"
#include "tests/secure/support/Allocations.h"
#include "tests/secure/support/ToolkitCalls.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace Tessara::Crypto::Test {
namespace {

const Data kSeed = FromText("seed");
// The seed key of the example in FIPS 186-2, and the first block that it gives there.
const Data kExampleKey = FromHex("bd029bbe7f51960bcf9edb2b61f06f0feb5a38b6");
const std::string kFirstBlock = "2070b3223dba372fde1c0ffc7b2e3b498b260614";

// Hashes message followed by more. message is taken by value because it is extended here.
Data PeerDigest(const EVP_MD* type, Data message, const Data& more = {})
{
    message.insert(message.end(), more.begin(), more.end());
    Data digest(EVP_MD_size(type));
    EVP_Digest(message.data(), message.size(), digest.data(), nullptr, type, nullptr);
    return digest;
}

// An unseeded generator's state is zero, so it starts from its seed key as that stands.
Outcome GenerateFrom(const Data& seedKey, std::uint32_t length, const Data& modulus = {})
{
    const RandomParameters parameters{AsItem(modulus), AsItem(seedKey)};
    // The temporary generator lives to the end of this expression, so it outlasts the call that
    // uses it.
    return Generate(NewGenerator({}, &parameters).get(), length);
}

TEST(ToolkitGenerator, GivesTheExampleOfFips186AndDropsTheRestOfABlock)
{
    EXPECT_EQ(ToHex(GenerateFrom(kExampleKey, 40).output), kFirstBlock + "3c6c18bacb0f6c55babb13788e20d737a3275116");

    const auto generator = NewGenerator(kSeed);
    const Data whole = Generate(NewGenerator(kSeed).get(), 60).output;
    // 25 bytes take two blocks of 20 and drop the last 15, so the following request gets the third
    // block, bytes 40 to 59 of the whole.
    EXPECT_EQ(ToHex(Generate(generator.get(), 25).output), ToHex(Bytes(whole).first(25)));
    EXPECT_EQ(ToHex(Generate(generator.get(), 20).output), ToHex(Bytes(whole).last(20)));
}

TEST(ToolkitGenerator, FoldsSeedsIntoItsState)
{
    Data state = PeerDigest(EVP_sha1(), kSeed);
    const auto generator = NewGenerator(kSeed);
    const Outcome first = Generate(generator.get(), 20);
    EXPECT_EQ(first, GenerateFrom(state, 20));

    // After a block the state becomes state + output + 1, modulo 2^160; the last argument is that
    // 1.
    AddBigEndian(state, first.output, 1);
    // Two updates, with "s" and "eed", must count as a single seed that is hashed behind the old
    // state.
    KitRandomUpdate(generator.get(), kSeed.data(), 1, nullptr);
    KitRandomUpdate(generator.get(), kSeed.data() + 1, 3, nullptr);
    EXPECT_EQ(Generate(generator.get(), 45), GenerateFrom(PeerDigest(EVP_sha1(), state, kSeed), 45));

    Data longKey(64, 0xFF);
    const RandomParameters parameters{{}, AsItem(longKey)};
    const Outcome keyed = Generate(NewGenerator(kSeed, &parameters).get(), 45);
    state = PeerDigest(EVP_sha1(), kSeed);
    // parameters refers to longKey, so the key may change only now that keyed has been generated.
    // Inverting the state equals XOR with the first 20 key bytes of 0xFF; the other 44 stay as
    // they are.
    std::transform(state.begin(), state.end(), longKey.begin(), std::bit_not());
    EXPECT_EQ(keyed, GenerateFrom(longKey, 45));
}

TEST(ToolkitGenerator, KeepsBelowItsModulusAndChecksItsSeedKey)
{
    // The output keeps its 20 bytes: 18 zero bytes, then 0x0615 = 1557, which is below the modulus
    // 65537.
    EXPECT_EQ(ToHex(GenerateFrom(kExampleKey, 20, FromHex("010001")).output), std::string(36, '0') + "0615");
    EXPECT_NE(GenerateFrom(kExampleKey, 20, FromHex("01")).status, kOk);

    OwnedAlgorithm generator;
    // Keys of 20 and 64 bytes are accepted above, so 19 and 65 lie just outside the range. The
    // buffer is long enough for both.
    const Data key(65);
    for (const std::uint32_t length : {19, 65})
    {
        const RandomParameters parameters{{}, {key.data(), length}};
        EXPECT_EQ(MakeAlgorithm(generator, InfoRandom, &parameters), 513u);
    }
}

TEST(ToolkitGenerator, SurvivesEachFailedAllocation)
{
    const RandomParameters parameters{AsItem(kExampleKey), AsItem(kExampleKey)};
    FailEachAllocation([&] {
        OwnedAlgorithm generator;
        return MakeAlgorithm(generator, InfoRandom, &parameters) == kOk &&
               KitRandomInit(generator.get(), RandomMethodList, nullptr) == kOk &&
               Generate(generator.get(), 50).status == kOk;
    });
}

TEST(ToolkitCounterGenerator, CountsByOneAndThenByItsIncrement)
{
    CounterGenerator generator;
    CounterGeneratorSeed(generator, kExampleKey);
    // This must forget the seed given before it, since the expected state below starts out empty.
    CounterGeneratorInit(generator);
    Data state;
    // The increment is the digest of the empty text, made odd.
    for (const Data& step : {FromHex("01"), FromHex("d41d8cd98f00b204e9800998ecf8427f")})
    {
        CounterGeneratorSeed(generator, kSeed);
        Data output(40);
        // The first call uses 5 bytes of a 16-byte block; the other 11 must be kept for this one,
        // unlike in the toolkit generator, which drops them.
        CounterGeneratorGenerate(generator, MutableBytes(output).first(5));
        CounterGeneratorGenerate(generator, MutableBytes(output).subspan(5));

        state = PeerDigest(EVP_md5(), state, kSeed);
        std::string expected;
        // Three blocks make 48 bytes, of which 40 are compared. The state also steps past the
        // third block, and the next seed is hashed onto that state, so the 8 bytes left over never
        // appear.
        for (int block = 0; block < 3; ++block, AddBigEndian(state, step))
            expected += ToHex(PeerDigest(EVP_md5(), state));
        EXPECT_EQ(ToHex(output), expected.substr(0, 80));
    }
}

} // namespace
} // namespace Tessara::Crypto::Test
