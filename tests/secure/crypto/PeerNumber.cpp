/*
 * Wraps libcrypto's BIGNUM as a value type with operators, to serve as the reference for the
 * toolkit's own big numbers, and converts between the two. Nearly all arithmetic runs through
 * Compute, which checks that libcrypto reports success. PeerNumber's constructor from BigNum reads
 * a toolkit result back, and Number's constructor turns a reference value into toolkit words.
 */
#include "tests/secure/crypto/PeerNumber.h"

#include <gtest/gtest.h>

using namespace Tessara::Crypto;

namespace {

// Passes the new number as the operation's first argument, where libcrypto puts its result. A
// failure is reported to the running test, and the number is still returned.
template <class Operation, class... Arguments>
PeerNumber Compute(Operation operation, Arguments... arguments)
{
    PeerNumber result;
    EXPECT_TRUE(operation(result.get(), arguments...));
    return result;
}

} // namespace

PeerNumber::PeerNumber(std::uint64_t value)
{
    BN_set_word(get(), value);
}

PeerNumber::PeerNumber(Bytes bigEndian)
{
    BN_bin2bn(bigEndian.data(), static_cast<int>(bigEndian.size()), get());
}

PeerNumber::PeerNumber(const BigNum& n)
{
    // A normalised number has at least one word, even for 0, and no zero word on top of a longer
    // one.
    EXPECT_TRUE(n.length == 1 || (n.length > 1 && n.words[n.length - 1] != 0)) << "not normalised";
    // Reading the words as a run of little-endian bytes is right only on a little-endian machine.
    BN_lebin2bn(reinterpret_cast<const std::uint8_t*>(n.words), n.length * kWordBytes, get());
}

PeerNumber PeerNumber::Random(std::mt19937& source, int words)
{
    PeerNumber value;
    for (int i = 0; i < words; ++i)
    {
        const Word any = std::uniform_int_distribution<Word>(1)(source);
        // Favours values that provoke carries and borrows. The last choice is 1 for the first word
        // and 0 for later ones; as no choice is 0 for the first, the top word is never 0 and the
        // value has exactly the requested length.
        const Word choices[] = {any, any, any >> (source() % kWordBits) | 1, ~Word{0}, Word{1} << 63, i == 0};
        value = (value << kWordBits) + choices[source() % std::size(choices)];
    }
    return value;
}

// One context is shared by all calls and freed at exit. A BN_CTX must not be used by two threads
// at once.
BN_CTX* PeerNumber::Context()
{
    static const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
    return context.get();
}

Data PeerNumber::ToBytes(int length) const
{
    // length is a minimum: shorter values get leading zeros, longer ones keep all their bytes, and
    // 0 still takes one byte.
    Data bytes(std::max({length, BN_num_bytes(get()), 1}));
    BN_bn2binpad(get(), bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

PeerNumber PeerNumber::Power(const PeerNumber& exponent, const PeerNumber& m) const
{
    return Compute(BN_mod_exp, get(), exponent.get(), m.get(), Context());
}

PeerNumber PeerNumber::Inverse(const PeerNumber& m) const
{
    // Fails the test when no inverse exists, so callers compare Gcd with 1 first where that can
    // happen.
    return Compute(BN_mod_inverse, get(), m.get(), Context());
}

PeerNumber PeerNumber::Gcd(const PeerNumber& other) const
{
    return Compute(BN_gcd, get(), other.get(), Context());
}

PeerNumber operator+(const PeerNumber& a, const PeerNumber& b)
{
    return Compute(BN_add, a.get(), b.get());
}

// The result can be negative; operator% brings it back into the range from 0 to m - 1.
PeerNumber operator-(const PeerNumber& a, const PeerNumber& b)
{
    return Compute(BN_sub, a.get(), b.get());
}

PeerNumber operator*(const PeerNumber& a, const PeerNumber& b)
{
    return Compute(BN_mul, a.get(), b.get(), PeerNumber::Context());
}

PeerNumber operator/(const PeerNumber& a, const PeerNumber& b)
{
    return Compute(BN_div, nullptr, a.get(), b.get(), PeerNumber::Context());
}

PeerNumber operator%(const PeerNumber& a, const PeerNumber& m)
{
    return Compute(BN_nnmod, a.get(), m.get(), PeerNumber::Context());
}

PeerNumber operator<<(const PeerNumber& a, int bits)
{
    return Compute(BN_lshift, a.get(), bits);
}

PeerNumber operator>>(const PeerNumber& a, int bits)
{
    return Compute(BN_rshift, a.get(), bits);
}

Number::Number(const PeerNumber& value, int spareWords)
{
    // Rounds up to whole words, with one word for 0; 65 bits need two words of 64.
    const int used = std::max((BN_num_bits(value.get()) + kWordBits - 1) / kWordBits, 1);
    EXPECT_EQ(BigNumReserve(used + spareWords, *this), BigStatus::Ok);
    // Fills the spare words with ones as well, so that code reading beyond length meets visible
    // garbage and not helpful zeros. Only the used words are then overwritten.
    std::fill_n(words, capacity, ~Word{0});
    length = used;
    BN_bn2lebinpad(value.get(), reinterpret_cast<std::uint8_t*>(words), length * kWordBytes);
}
