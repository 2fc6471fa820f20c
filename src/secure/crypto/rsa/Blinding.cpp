#include "src/secure/crypto/rsa/Blinding.h"

#include "src/secure/crypto/bignum/Exponentiation.h"
#include "src/secure/crypto/bignum/Modular.h"
#include "src/secure/crypto/random/Generators.h"

namespace Tessara::Crypto {
namespace {

// digest = MD5 of the prime, filled up with zeros to the length of the buffer, and of `more`, which may be the digest.
BigStatus MixPrime(const BigNum& prime, Bytes more, MutableBytes buffer, Md5::Value& digest)
{
    std::uint32_t written = 0;
    std::ranges::fill(buffer, 0);
    KIT_TRY(BigNumToBytes(prime, written, buffer));

    Md5 md5;
    md5.Update(buffer);
    md5.Update(more);
    md5.Finish(digest);
    return BigStatus::Ok;
}

BigStatus SeedFromKey(const RsaPrivateNumbers& key, Bytes seed, MutableBytes buffer, CounterGenerator& generator)
{
    Wiped<Md5::Value> digest;
    KIT_TRY(MixPrime(key.primes[1], seed, buffer, digest));
    KIT_TRY(MixPrime(key.primes[0], digest, buffer, digest));
    CounterGeneratorInit(generator);
    CounterGeneratorSeed(generator, digest);
    return BigStatus::Ok;
}

} // namespace

BigStatus MakeBlindingPair(const RsaPrivateNumbers& key, Bytes seed, BlindingPair& pair, const CancelHook* cancel)
{
    // Without e the pair would not cancel out, and below a modulus of one byte r would be 0 for ever.
    const std::uint32_t length = BigNumByteLength(key.modulus);
    if (BigNumIsZero(key.publicExponent))
        return BigStatus::EmptyInput;
    if (length < 2)
        return BigStatus::BadModulus;

    SecureBuffer buffer;
    if (!buffer.Reset(length))
        return BigStatus::NoMemory;
    CounterGenerator generator;
    KIT_TRY(SeedFromKey(key, seed, buffer, generator));

    BigNum r;
    BigStatus status = BigStatus::NotInvertible;
    while (status == BigStatus::NotInvertible)
    {
        CounterGeneratorGenerate(generator, buffer);
        buffer[0] = 0;
        KIT_TRY(BigNumFromBytes(buffer, r));
        KIT_TRY(ModExp(r, key.publicExponent, key.modulus, pair.blinding, cancel));
        status = ModInverse(r, key.modulus, pair.unblinding);
    }
    return status;
}

} // namespace Tessara::Crypto
