/*
 * Checks the big-number arithmetic against libcrypto by running the same operation on both sides
 * and comparing results. PeerNumber holds the libcrypto side and Number the side under test, each
 * convertible from the other. The random test feeds CheckSums and CheckShifts with operands of
 * shrinking length, and the later tests pin down zero, byte output, wiping and status mapping.
 */
#include "tests/secure/crypto/PeerNumber.h"
#include "tests/secure/support/Allocations.h"

#include <gtest/gtest.h>

using namespace Tessara::Crypto;

namespace {

void CheckSums(const PeerNumber& a, const PeerNumber& b, BigNum& r)
{
    const int order = BN_cmp(a.get(), b.get());
    EXPECT_EQ(BigNumCompare(Number(a), Number(b)), order);
    EXPECT_RESULT(BigNumAdd(Number(a), Number(b), r), r, a + b);

    // The next four checks form a chain on n: b, then a + b, then back to a, then up and down by
    // the largest word. Each starts from the result before it, so their order matters.
    Number n(b);
    EXPECT_RESULT(BigNumAddInPlace(Number(a), n), n, a + b);
    EXPECT_RESULT(BigNumSubInPlace(Number(b), n), n, a);
    EXPECT_RESULT(BigNumAddWord(~Word{0}, n), n, a + ~Word{0});
    EXPECT_RESULT(BigNumSubWord(~Word{0}, n), n, a);
    // Only the status is checked here. The magnitude of the difference is covered by the signed
    // subtraction that follows.
    EXPECT_EQ(BigNumSub(Number(a), Number(b), r), order < 0 ? BigStatus::Negative : BigStatus::Ok);

    std::int32_t sign = 0;
    // Computes (-a) - (-b), which is b - a. For a = 5 and b = 3 that is magnitude 2 with sign -1;
    // for a = 3 and b = 5 the sign is 1. Equal operands are expected to give sign -1.
    EXPECT_RESULT(BigNumSignedSub(Number(a), -1, Number(b), -1, r, sign), r, order < 0 ? b - a : a - b);
    EXPECT_EQ(sign, order < 0 ? 1 : -1);
    EXPECT_RESULT(BigNumSignedSub(Number(a), -1, Number(b), 1, r, sign), r, a + b);
    EXPECT_EQ(sign, -1);
}

void CheckShifts(const PeerNumber& a, int bits)
{
    Number left(a);
    Number right(a);
    EXPECT_RESULT(BigNumShiftLeftBits(bits, left), left, a << bits);
    BigNumShiftRightBits(bits, right);
    EXPECT_EQ(PeerNumber(right), a >> bits);
    // Halving continues from the shifted value, so the total shift is bits + 1.
    BigNumHalve(right);
    EXPECT_EQ(PeerNumber(right), a >> (bits + 1));
    EXPECT_EQ(BigNumTestBit(bits, Number(a, 8)), BN_is_bit_set(a.get(), bits) != 0);
}

TEST(BigNum, AgreesWithLibcryptoAtEveryLength)
{
    std::mt19937 source(1);
    // Reused throughout, so that every result lands on the stale words of a longer one.
    Number r(0, 130);
    Number q(0, 130);
    for (int words = 64; words >= 1; --words)
    {
        SCOPED_TRACE(words);
        for (int round = 0; round < 24; ++round)
        {
            const PeerNumber a = PeerNumber::Random(source, words);
            const PeerNumber b = PeerNumber::Random(source, round % 2 ? words : 1 + source() % 64);
            // Asks for up to 23 bytes more than the words need, so leading zeros must not lengthen
            // the number.
            EXPECT_RESULT(BigNumFromBytes(a.ToBytes(words * kWordBytes + round), r), r, a);
            EXPECT_EQ(BigNumBitLength(r), BN_num_bits(a.get()));
            CheckSums(a, b, r);
            // Every fourth round shifts by whole words, from 0 to 5 of them; the others shift by 0
            // to 199 bits.
            CheckShifts(a, round % 4 ? source() % 200 : round / 4 * kWordBits);
            EXPECT_RESULT(BigNumMultiply(Number(a), Number(b), r), r, a * b);
            // The last two dividends are the edges of the remainder: a * b leaves 0, and a * b + b
            // - 1 leaves b - 1, the largest possible, both with quotient a.
            for (const PeerNumber& dividend : {a, b, a * b, a * b + b - 1})
            {
                EXPECT_RESULT(BigNumDivide(Number(dividend), Number(b), q, r), q, dividend / b);
                EXPECT_EQ(PeerNumber(r), dividend % b);
            }
        }
    }
}

TEST(BigNum, ZeroIsOneWordOneBitAndOneByte)
{
    // A fresh BigNum has bit length 0, unlike the number zero, which has 1.
    BigNum n;
    EXPECT_EQ(BigNumBitLength(n), 0U);
    EXPECT_EQ(BigNumFromBytes({}, n), BigStatus::EmptyInput);
    EXPECT_RESULT(BigNumFromBytes(Data(17), n), n, 0);
    EXPECT_EQ(BigNumBitLength(n), 1U);
    EXPECT_RESULT(BigNumShiftLeftBits(130, n), n, 0);
    EXPECT_RESULT(BigNumAddWord(1, n), n, 1);
    EXPECT_RESULT(BigNumSubWord(1, n), n, 0);

    // The 0xEE filling shows that zero is written as a single byte and the rest of the buffer
    // stays untouched.
    Data out(4, 0xEE);
    std::uint32_t written = 0;
    EXPECT_EQ(BigNumToBytes(n, written, {}), BigStatus::BufferTooSmall);
    EXPECT_EQ(BigNumToBytes(n, written, out), BigStatus::Ok);
    EXPECT_EQ(written, 1U);
    EXPECT_EQ(ToHex(out), "00eeeeee");

    BigNum r;
    EXPECT_EQ(BigNumMod(Number(5), n, r), BigStatus::DivisionByZero);
    EXPECT_EQ(BigNumSubWord(1, n), BigStatus::Negative);
}

TEST(BigNum, WritesBytesOnlyWhereTheyFit)
{
    Number n(PeerNumber(FromHex("010203040506070809")));
    Data out(11);
    std::uint32_t written = 0;
    // A refusal still reports the nine bytes needed, so a caller can size its buffer from it.
    EXPECT_EQ(BigNumToBytes(n, written, MutableBytes(out).first(8)), BigStatus::BufferTooSmall);
    EXPECT_EQ(written, 9U);
    EXPECT_EQ(BigNumToBytes(n, written, out), BigStatus::Ok);
    EXPECT_EQ(ToHex(out), "0102030405060708090000");

    // Eight bytes are too few for the value and twelve too many for the buffer. With eleven, two
    // zeros are put in front.
    EXPECT_EQ(BigNumToFixedBytes(n, 8, written, out), BigStatus::DoesNotFit);
    EXPECT_EQ(BigNumToFixedBytes(n, 12, written, out), BigStatus::DoesNotFit);
    EXPECT_EQ(BigNumToFixedBytes(n, 11, written, out), BigStatus::Ok);
    EXPECT_EQ(written, 11U);
    EXPECT_EQ(ToHex(out), "0000010203040506070809");

    // Clearing a word directly, without adjusting the number's length, leaves a state that the
    // writer refuses.
    n.words[1] = 0;
    EXPECT_EQ(BigNumToBytes(n, written, out), BigStatus::BadState);
}

TEST(BigNum, WipesItsWordsWhenItGrowsAndWhenItEnds)
{
    const Data secret(16, 0x5A);
    EXPECT_EQ(0, CountUnwipedBlocks(secret, [&] {
                  // The number is local to the lambda, so both its growth and its destruction
                  // happen under the watch.
                  Number n{PeerNumber(secret)};
                  EXPECT_RESULT(BigNumShiftLeftWords(9, n), n, PeerNumber(secret) << 9 * kWordBits);
              }));
}

TEST(BigNum, StatusesBecomeMethodStatuses)
{
    // Small values pass through unchanged, while those from 256 on are translated, several to the
    // same result. 268 falls to 10.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{0, 0},   {1, 1},   {10, 10}, {256, 16}, {257, 5},
                                                             {262, 5}, {263, 7}, {264, 5}, {267, 5},  {268, 10}};
    for (const auto& [status, result] : cases)
        EXPECT_EQ(BigNumStatusToResult(BigStatus{status}), MethodStatus{result}) << status;
}

} // namespace
