/*
 * Manages the storage of big numbers and the operations that need no long arithmetic: copying,
 * comparing, testing bits and converting to and from bytes. New arrays come from Reallocate,
 * through BigNumReserve when the old value may go and through BigNumGrow when it must stay. Old
 * ones go through BigNumFree, which wipes them. Code that fills words directly finishes with
 * BigNumSetLengthFrom, because comparison and bit length trust the top word to be in use.
 */
#include "src/secure/crypto/bignum/BigNum.h"

#include "src/secure/crypto/core/Memory.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Tessara::Crypto {
namespace {

BigStatus Reallocate(std::int32_t capacity, std::int32_t kept, BigNum& n)
{
    auto* const words = static_cast<Word*>(KitAlloc(capacity * sizeof(Word)));
    if (words)
        std::copy_n(n.words, kept, words);
    // Must come after the copy, which reads the old array, and before the new fields are set,
    // since it resets them. It runs after a failed allocation too.
    BigNumFree(n);
    if (!words)
        return BigStatus::NoMemory;

    n.capacity = capacity;
    n.length = kept;
    n.words = words;
    return BigStatus::Ok;
}

// Fills `out` with the low bytes of n, and with zeros where n has none.
void WriteBigEndian(const BigNum& n, MutableBytes out)
{
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const std::size_t index = i / kWordBytes;
        const Word word = std::cmp_less(index, n.length) ? n.words[index] : 0;
        // Byte i counts from the least significant end, so the output fills from its back: 0x0102
        // in three bytes becomes 00 01 02.
        out[out.size() - 1 - i] = static_cast<std::uint8_t>(word >> (i % kWordBytes * 8));
    }
}

// A single word passes whatever it holds, because zero is stored that way; an empty number does
// not pass.
bool IsNormalised(const BigNum& n)
{
    return n.length == 1 || (n.length > 1 && n.words[n.length - 1] != 0);
}

} // namespace

MethodStatus BigNumStatusToResult(BigStatus status)
{
    switch (status)
    {
    case BigStatus::NoMemory:
        return MethodStatus::NoMemory;
    case BigStatus::BadModulus:
        return MethodStatus::BadModulusLength;
    case BigStatus::DoesNotFit:
        return MethodStatus::OutputTooSmall;
    default:
        // The remaining codes between the two bounds, such as Negative, all become BadData. Those
        // outside, such as Ok and Cancelled, keep their numeric value.
        if (status > BigStatus::NoMemory && status < BigStatus::DoesNotFit)
            return MethodStatus::BadData;
        return static_cast<MethodStatus>(status);
    }
}

BigNum::~BigNum()
{
    BigNumFree(*this);
}

void BigNumInit(BigNum& n)
{
    n.capacity = 0;
    n.length = 0;
    n.words = nullptr;
}

void BigNumFree(BigNum& n)
{
    // Covers the whole capacity, since words above the length can still hold parts of earlier
    // values.
    WipeAndFree(n.words, n.capacity * sizeof(Word));
    BigNumInit(n);
}

BigStatus BigNumReserve(std::int32_t words, BigNum& n)
{
    // When the room is already there, the old length and words stay, so the caller has to set the
    // length itself.
    return n.capacity < words ? Reallocate(words, 0, n) : BigStatus::Ok;
}

BigStatus BigNumGrow(std::int32_t words, BigNum& n)
{
    return n.capacity < words ? Reallocate(words, n.length, n) : BigStatus::Ok;
}

BigStatus BigNumSetWord(Word w, BigNum& n)
{
    if (n.capacity < 1)
        KIT_TRY(BigNumReserve(2, n));
    n.words[0] = w;
    n.length = 1;
    return BigStatus::Ok;
}

BigStatus BigNumCopy(const BigNum& source, BigNum& target)
{
    if (&source == &target)
        return BigStatus::Ok;
    KIT_TRY(BigNumReserve(source.length, target));
    std::copy_n(source.words, source.length, target.words);
    target.length = source.length;
    return BigStatus::Ok;
}

void BigNumSwap(BigNum& a, BigNum& b)
{
    std::swap(a.capacity, b.capacity);
    std::swap(a.length, b.length);
    std::swap(a.words, b.words);
}

void BigNumSetLengthFrom(std::int32_t top, BigNum& n)
{
    // Stops at index 0 even if that word is zero, so the result has at least one word and the
    // array must have room for it.
    while (top > 0 && n.words[top] == 0)
        --top;
    n.length = std::max(top, 0) + 1;
}

BigStatus BigNumAppendCarry(Word carry, BigNum& n)
{
    if (carry == 0)
        return BigStatus::Ok;
    // Grows by two words for one carry, which leaves a spare for the next.
    if (n.capacity == n.length)
        KIT_TRY(BigNumGrow(n.length + 2, n));
    n.words[n.length++] = carry;
    return BigStatus::Ok;
}

BigStatus BigNumFromBytes(Bytes bytes, BigNum& n)
{
    if (bytes.empty())
        return BigStatus::EmptyInput;

    const auto words = static_cast<std::int32_t>((bytes.size() + kWordBytes - 1) / kWordBytes);
    if (n.capacity < words)
        KIT_TRY(BigNumReserve(words + 1, n));
    // The loop below ORs each byte into its word, so the words must start from zero.
    std::fill_n(n.words, words, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        n.words[i / kWordBytes] |= Word{bytes[bytes.size() - 1 - i]} << (i % kWordBytes * 8);
    // Leading zero bytes in the input can leave zero words at the top.
    BigNumSetLengthFrom(words - 1, n);
    return BigStatus::Ok;
}

BigStatus BigNumToBytes(const BigNum& n, std::uint32_t& written, MutableBytes out)
{
    if (!IsNormalised(n))
        return BigStatus::BadState;
    written = BigNumByteLength(n);
    if (written > out.size())
        return BigStatus::BufferTooSmall;
    WriteBigEndian(n, out.first(written));
    return BigStatus::Ok;
}

BigStatus BigNumToFixedBytes(const BigNum& n, std::uint32_t outLen, std::uint32_t& written, MutableBytes out)
{
    if (out.size() < outLen || BigNumByteLength(n) > outLen)
        return BigStatus::DoesNotFit;
    if (!IsNormalised(n))
        return BigStatus::BadState;
    WriteBigEndian(n, out.first(outLen));
    written = outLen;
    return BigStatus::Ok;
}

std::int32_t BigNumCompare(const BigNum& a, const BigNum& b)
{
    // The longer number is the larger only because normalised operands have no zero words on top.
    if (a.length != b.length)
        return a.length > b.length ? 1 : -1;
    return WordCompareN(a.words, b.words, a.length);
}

std::uint32_t BigNumBitLength(const BigNum& n)
{
    if (n.length == 0)
        return 0;
    // Setting the lowest bit makes a zero word count as one bit and changes no other count. A
    // single word of 5, binary 101, gives 3.
    return static_cast<std::uint32_t>(n.length * kWordBits - std::countl_zero(n.words[n.length - 1] | 1));
}

std::uint32_t BigNumByteLength(const BigNum& n)
{
    return (BigNumBitLength(n) + 7) / 8;
}

bool BigNumTestBit(std::int32_t i, const BigNum& n)
{
    // Positions above the top word read as zero, so callers need not check the length first.
    return i / kWordBits < n.length && (n.words[i / kWordBits] >> (i % kWordBits) & 1) != 0;
}

bool BigNumIsEven(const BigNum& n)
{
    return !BigNumTestBit(0, n);
}

bool BigNumIsZero(const BigNum& n)
{
    // An empty number counts as zero here, although BigNumCompare places it below the one-word
    // zero.
    return n.length == 0 || (n.length == 1 && n.words[0] == 0);
}

bool BigNumIsOne(const BigNum& n)
{
    return n.length == 1 && n.words[0] == 1;
}

} // namespace Tessara::Crypto
