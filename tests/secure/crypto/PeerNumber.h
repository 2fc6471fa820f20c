#pragma once

#include "src/secure/crypto/bignum/BigNum.h"
#include "tests/secure/support/TestData.h"

#include <openssl/bn.h>

#include <memory>
#include <ostream>

// A libcrypto number with value semantics, to state what the toolkit's arithmetic should give.
class PeerNumber
{
public:
    PeerNumber(std::uint64_t value = 0);
    explicit PeerNumber(Tessara::Crypto::Bytes bigEndian);
    // Read word by word, and not through the conversions under test. Fails the test when n is not normalised.
    explicit PeerNumber(const Tessara::Crypto::BigNum& n);

    // Exactly so many words, many of them all zeros or all ones, where carries and quotient estimates go wrong.
    static PeerNumber Random(std::mt19937& source, int words);
    static BN_CTX* Context();

    BIGNUM* get() const { return m_value.get(); }
    Data ToBytes(int length = 0) const;
    bool IsOdd() const { return BN_is_odd(get()); }

    PeerNumber Power(const PeerNumber& exponent, const PeerNumber& m) const;
    PeerNumber Inverse(const PeerNumber& m) const;
    PeerNumber Gcd(const PeerNumber& other) const;

    friend PeerNumber operator+(const PeerNumber& a, const PeerNumber& b);
    friend PeerNumber operator-(const PeerNumber& a, const PeerNumber& b);
    friend PeerNumber operator*(const PeerNumber& a, const PeerNumber& b);
    friend PeerNumber operator/(const PeerNumber& a, const PeerNumber& b);
    friend PeerNumber operator%(const PeerNumber& a, const PeerNumber& m); // never negative
    friend PeerNumber operator<<(const PeerNumber& a, int bits);
    friend PeerNumber operator>>(const PeerNumber& a, int bits);
    friend bool operator==(const PeerNumber& a, const PeerNumber& b) { return BN_cmp(a.get(), b.get()) == 0; }
    friend std::ostream& operator<<(std::ostream& out, const PeerNumber& n) { return out << ToHex(n.ToBytes()); }

private:
    std::shared_ptr<BIGNUM> m_value{BN_new(), BN_free};
};

// The toolkit's number of the same value. Its spare words are all ones, as those of a reused number may be.
struct Number : Tessara::Crypto::BigNum
{
    Number(const PeerNumber& value, int spareWords = 0);
    Number(std::uint64_t value) : Number(PeerNumber(value)) {}
};

// Expects a call to succeed and to leave `expected` in `result`.
#define EXPECT_RESULT(call, result, expected)                                                                          \
    EXPECT_EQ(call, Tessara::Crypto::BigStatus::Ok);                                                                   \
    EXPECT_EQ(PeerNumber(result), expected) << #call
