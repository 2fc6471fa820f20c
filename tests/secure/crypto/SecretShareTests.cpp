/*
 * Splits a secret into shares through the encryption calls and joins them through the decryption
 * calls of the same algorithm object. Each update of a split is given the whole secret and yields
 * one share, and each update of a join takes one share in. The tests compare the shares with
 * values worked out independently and check which splits and joins are refused.
 */
#include "tests/secure/support/Allocations.h"
#include "tests/secure/support/ToolkitCalls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tessara::Crypto::Test {
namespace {

const Data kSecret = FromText("sixteen bytes...");
const Data kSeed = FromText("seed");

class ToolkitShares : public testing::Test
{
protected:
    Status Start(std::uint32_t count)
    {
        const Status status = MakeAlgorithm(m_shares, InfoSecretShares, &count);
        return status == kOk ? KitEncryptInit(m_shares.get(), nullptr, nullptr, nullptr) : status;
    }

    // A share is as long as the secret plus one byte for its number, so 16 bytes need a room of
    // 17. On failure the returned bytes still fill the whole room.
    Outcome NextShare(const Data& secret = kSecret, std::uint32_t room = 17)
    {
        Data share(room);
        const Status status = KitEncryptUpdate(m_shares.get(), share.data(), &m_length, room, secret.data(),
                                               secret.size(), m_generator.get(), nullptr);
        return {status, share};
    }

    Status EndSplit() { return KitEncryptFinal(m_shares.get(), nullptr, &m_length, 0, nullptr, nullptr); }

    // Stops at the first share that is refused and returns its status; the secret comes out of the
    // final call.
    Outcome Join(const std::vector<Data>& shares)
    {
        Status status = KitDecryptInit(m_shares.get(), nullptr, nullptr, nullptr);
        for (auto share = shares.begin(); share != shares.end() && status == kOk; ++share)
            status =
                KitDecryptUpdate(m_shares.get(), nullptr, &m_length, 0, share->data(), share->size(), nullptr, nullptr);
        return status == kOk ? DecryptMessage(m_shares.get(), {}) : Outcome{status};
    }

    // Seeded alike for each test but not restarted between splits, so a second split of the same
    // secret draws other coefficients.
    OwnedAlgorithm m_generator = NewGenerator(kSeed);
    OwnedAlgorithm m_shares;
    std::uint32_t m_length = 0;
};

TEST_F(ToolkitShares, JoinInAnyOrder)
{
    std::mt19937 source(4);
    for (const std::uint32_t count : {2, 3, 17, 255})
    {
        ASSERT_EQ(Start(count), kOk);
        std::vector<Data> shares(count);
        std::generate(shares.begin(), shares.end(), [&] { return NextShare().output; });
        // More shares than needed may be drawn until the number no longer fits its byte, after
        // 255.
        EXPECT_EQ(NextShare().status, count == 255 ? 544 : kOk);
        EXPECT_EQ(EndSplit(), kOk);
        const Data nextRound = NextShare().output;
        EXPECT_EQ(nextRound.back(), 1);
        EXPECT_NE(nextRound, shares[0]);

        std::shuffle(shares.begin(), shares.end(), source);
        // Neither the length nor the content of this one is right, yet the join succeeds, because
        // enough shares came before it.
        shares.push_back(FromText("one too many"));
        EXPECT_EQ(Join(shares), (Outcome{kOk, kSecret}));
    }
}

TEST_F(ToolkitShares, AreThePolynomialsValuesInTheField)
{
    // Doubles in the field of 256 elements: 0x80 becomes 0x100, and the XOR with 0x11D brings it
    // back to 0x1D.
    const auto twice = [](int value) { return (value << 1) ^ (value & 0x80 ? 0x11D : 0); };
    // Three shares to join mean a polynomial of degree two, so each of the 16 bytes takes two
    // coefficients. A second generator with the same seed foretells them.
    const Data coefficients = Generate(NewGenerator(kSeed).get(), 32).output;
    Data atOne = kSecret;
    Data atTwo = kSecret;
    for (std::size_t i = 0; i < kSecret.size(); ++i)
    {
        atOne[i] ^= coefficients[2 * i] ^ coefficients[2 * i + 1];
        atTwo[i] ^= twice(coefficients[2 * i]) ^ twice(twice(coefficients[2 * i + 1]));
    }
    Start(3);
    EXPECT_EQ(ToHex(NextShare().output), ToHex(atOne) + "01");
    EXPECT_EQ(ToHex(NextShare().output), ToHex(atTwo) + "02");
}

TEST_F(ToolkitShares, RefuseAnUnsoundSplit)
{
    EXPECT_EQ(Start(1), 513u);
    EXPECT_EQ(Start(256), 513u);
    Start(3);
    EXPECT_EQ(NextShare({}).status, 524u);
    EXPECT_EQ(EncryptMessage(m_shares.get(), kSecret).status, 539u);
    EXPECT_EQ(NextShare(kSecret, 16).status, 536u);
    EXPECT_EQ(m_length, 17u);
    EXPECT_EQ(NextShare().status, kOk);
    // The same bytes at another address are refused, so a whole split has to be made from one
    // buffer.
    EXPECT_EQ(NextShare(Data(kSecret)).status, 524u);
    EXPECT_EQ(EndSplit(), 544u);
    EXPECT_EQ(KitEncryptFinal(m_shares.get(), nullptr, nullptr, 0, nullptr, nullptr), 548u);
}

TEST_F(ToolkitShares, RefuseAnUnsoundJoin)
{
    Start(2);
    const Data share = NextShare().output;
    EXPECT_EQ(Join({share}).status, 543u);
    EXPECT_EQ(Join({share, share}).status, 524u);
    EXPECT_EQ(Join({share, {}}).status, 524u);
    EXPECT_EQ(Join({share, kSecret}).status, 525u);
}

TEST_F(ToolkitShares, SurviveEachFailedAllocation)
{
    FailEachAllocation([&] {
        // The list is evaluated from left to right, so the join gets shares two and three.
        return Start(2) == kOk && NextShare().status == kOk &&
               Join({NextShare().output, NextShare().output}) == Outcome{kOk, kSecret};
    });
}

} // namespace
} // namespace Tessara::Crypto::Test
