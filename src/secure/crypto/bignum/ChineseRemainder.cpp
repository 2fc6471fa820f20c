/*
 * Computes a power separately modulo each prime and joins the residues into one number.
 * CrtCombineTwo starts from the residue modulo q and extends it to p, and CrtCombine carries on
 * from that result with one more prime per pass. Throughout, r holds the answer modulo the product
 * of the primes handled so far.
 */
#include "src/secure/crypto/bignum/ChineseRemainder.h"

#include "src/secure/crypto/bignum/Modular.h"

namespace Tessara::Crypto {
namespace {

BigStatus PowerModulo(const BigNum& c, const BigNum& prime, const BigNum& exponent, BigNum& r,
                      const CancelHook* cancelHook)
{
    BigNum residue;
    // ModExp refuses a base that is not below its modulus.
    KIT_TRY(BigNumMod(c, prime, residue));
    return ModExp(residue, exponent, prime, r, cancelHook);
}

// r is right modulo `product`; this adds the multiple of that product which makes it right modulo `prime` too.
BigStatus Extend(const BigNum& c, const BigNum& prime, const BigNum& exponent, const BigNum& coefficient,
                 const BigNum& product, BigNum& r, const CancelHook* cancelHook)
{
    BigNum value;
    BigNum gap;
    KIT_TRY(PowerModulo(c, prime, exponent, value, cancelHook));
    KIT_TRY(ModSub(value, r, prime, gap));
    // Suppose r is 2 modulo 5 and should be 3 modulo 7. The gap is 1, the inverse of 5 modulo 7 is
    // 3, and 2 + 5 * 3 = 17 satisfies both.
    KIT_TRY(ModMul(gap, coefficient, prime, value));
    KIT_TRY(BigNumMultiply(product, value, gap));
    return BigNumAddInPlace(gap, r);
}

} // namespace

BigStatus CrtCombineTwo(const BigNum& c, const BigNum& p, const BigNum& q, const BigNum& dP, const BigNum& dQ,
                        const BigNum& qInv, BigNum& r, const CancelHook* cancelHook)
{
    KIT_TRY(CheckCancel(cancelHook));
    // q has to come first, because qInv is the inverse of q modulo p.
    KIT_TRY(PowerModulo(c, q, dQ, r, cancelHook));
    return Extend(c, p, dP, qInv, q, r, cancelHook);
}

BigStatus CrtCombine(const BigNum& c, std::span<const BigNum> primes, std::span<const BigNum> exponents,
                     std::span<const BigNum> coefficients, BigNum& r, const CancelHook* cancelHook)
{
    KIT_TRY(CrtCombineTwo(c, primes[0], primes[1], exponents[0], exponents[1], coefficients[0], r, cancelHook));

    BigNum product;
    BigNum previous;
    for (std::size_t i = 2; i < primes.size(); ++i)
    {
        KIT_TRY(BigNumMultiply(i == 2 ? primes[0] : previous, primes[i - 1], product));
        KIT_TRY(Extend(c, primes[i], exponents[i], coefficients[i - 1], product, r, cancelHook));
        // A product may not overwrite its own operand, so the two numbers trade places.
        BigNumSwap(product, previous);
    }
    return BigStatus::Ok;
}

} // namespace Tessara::Crypto
