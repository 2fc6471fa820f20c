#pragma once

#include "src/secure/crypto/bignum/Words.h"
#include "src/secure/crypto/core/Bytes.h"
#include "src/secure/crypto/core/Try.h"

// Unsigned integers of any length.
//
// Operands must be normalised: the top word in use is not zero, except in the value zero, which is one word. Results
// are. A result must be another object than the operands, unless the operation works in place on its last argument,
// and holds nothing meaningful after a failure. No operation allocates when its result already has the room.

namespace Tessara::Crypto {

enum class [[nodiscard]] BigStatus : std::uint32_t{
    Ok = 0,
    Cancelled = 1,
    NoMemory = 256,
    EmptyInput = 258,
    BadState = 260,
    BufferTooSmall = 261,
    DivisionByZero = 262,
    BadModulus = 263,
    NotBelowModulus = 264,
    Negative = 265,
    BothZero = 266,
    NotInvertible = 267,
    DoesNotFit = 268,
};

MethodStatus BigNumStatusToResult(BigStatus status);

// Owns its words, and wipes them whenever it gives them up. It starts empty, which is not the value zero.
struct BigNum
{
    BigNum() = default;
    BigNum(const BigNum&) = delete;
    BigNum& operator=(const BigNum&) = delete;
    ~BigNum();

    std::int32_t capacity = 0;
    std::int32_t length = 0;
    Word* words = nullptr; // least significant first; those from `length` on mean nothing
};

// BigNumInit is for a number that owns no words; BigNumFree empties any.
void BigNumInit(BigNum& n);
void BigNumFree(BigNum& n);

// Make room for so many words. When that takes a new array, Reserve discards the value and Grow keeps it.
// A failure leaves the number empty.
BigStatus BigNumReserve(std::int32_t words, BigNum& n);
BigStatus BigNumGrow(std::int32_t words, BigNum& n);

BigStatus BigNumSetWord(Word w, BigNum& n);
BigStatus BigNumCopy(const BigNum& source, BigNum& target);
void BigNumSwap(BigNum& a, BigNum& b);

// Normalises after work on the words: `top` is the highest index that may hold one.
void BigNumSetLengthFrom(std::int32_t top, BigNum& n);
// Makes a carry that is not zero the new top word.
BigStatus BigNumAppendCarry(Word carry, BigNum& n);

// Byte strings are big-endian. BigNumToBytes writes no leading zeros, and zero as one byte; when `out` is too small,
// `written` receives the count needed. BigNumToFixedBytes pads in front to `outLen`.
BigStatus BigNumFromBytes(Bytes bytes, BigNum& n);
BigStatus BigNumToBytes(const BigNum& n, std::uint32_t& written, MutableBytes out);
BigStatus BigNumToFixedBytes(const BigNum& n, std::uint32_t outLen, std::uint32_t& written, MutableBytes out);

// 1, 0 or -1 as a is above, equal to or below b.
std::int32_t BigNumCompare(const BigNum& a, const BigNum& b);
// Zero has one bit and one byte, like one; only an empty number has none.
std::uint32_t BigNumBitLength(const BigNum& n);
std::uint32_t BigNumByteLength(const BigNum& n);
bool BigNumTestBit(std::int32_t i, const BigNum& n);
bool BigNumIsEven(const BigNum& n);
bool BigNumIsZero(const BigNum& n);
bool BigNumIsOne(const BigNum& n);

BigStatus BigNumAdd(const BigNum& a, const BigNum& b, BigNum& sum);
BigStatus BigNumAddInPlace(const BigNum& a, BigNum& n);
BigStatus BigNumAddWord(Word w, BigNum& n);
BigStatus BigNumSub(const BigNum& a, const BigNum& b, BigNum& difference);
BigStatus BigNumSubInPlace(const BigNum& a, BigNum& n);
BigStatus BigNumSubWord(Word w, BigNum& n);
// signR * r = signA * a - signB * b, for signs of +1 and -1.
BigStatus BigNumSignedSub(const BigNum& a, std::int32_t signA, const BigNum& b, std::int32_t signB, BigNum& r,
                          std::int32_t& signR);

BigStatus BigNumShiftLeftWords(std::int32_t count, BigNum& n);
BigStatus BigNumShiftLeftBits(std::int32_t count, BigNum& n);
void BigNumShiftRightWords(std::int32_t count, BigNum& n);
void BigNumShiftRightBits(std::int32_t count, BigNum& n);
void BigNumHalve(BigNum& n);

BigStatus BigNumMultiply(const BigNum& a, const BigNum& b, BigNum& product);
BigStatus BigNumDivide(const BigNum& a, const BigNum& b, BigNum& quotient, BigNum& remainder);
BigStatus BigNumMod(const BigNum& a, const BigNum& m, BigNum& remainder);

// These two add into the words of t, which must be set as far as a carry can ripple; its length stays as it is.
// The first adds w times `count` words of a, the second the square of each word i of a at word 2i.
void BigNumMulAddRow(Word w, const BigNum& a, std::int32_t aStart, std::int32_t count, BigNum& t, std::int32_t tStart);
void BigNumAddSquares(const BigNum& a, BigNum& t);

} // namespace Tessara::Crypto
