#include "src/secure/crypto/rsa/RsaNumbers.h"

namespace Tessara::Crypto {
namespace {

BigStatus LoadOptional(const ByteItem& item, BigNum& number)
{
    return item.length == 0 ? BigStatus::Ok : BigNumFromBytes(AsBytes(item), number);
}

BigStatus LoadAll(const ByteItem* items, std::uint32_t count, KitArray<BigNum>& numbers)
{
    if (!numbers.Reset(count))
        return BigStatus::NoMemory;
    for (std::uint32_t i = 0; i < count; ++i)
        KIT_TRY(BigNumFromBytes(AsBytes(items[i]), numbers[i]));
    return BigStatus::Ok;
}

} // namespace

BigStatus RsaPrivateNumbers::Load(const RsaMultiPrimeKey& key)
{
    KIT_TRY(BigNumFromBytes(AsBytes(key.modulus), modulus));
    KIT_TRY(LoadOptional(key.publicExponent, publicExponent));
    KIT_TRY(LoadOptional(key.privateExponent, privateExponent));
    KIT_TRY(LoadAll(key.primes, key.primeCount, primes));
    KIT_TRY(LoadAll(key.exponents, key.primeCount, exponents));
    return LoadAll(key.coefficients, key.primeCount - 1, coefficients);
}

} // namespace Tessara::Crypto
