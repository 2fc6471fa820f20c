/*
 * Carries out the RSA arithmetic behind the cipher method tables. RsaMethod gathers input into
 * blocks as long as the modulus, turns each full block into a number, passes it to Transform and
 * writes the result at the same length. PublicMethod raises to the public exponent; PrivateMethod
 * works through the primes and wraps the operation in a blinding pair, made afresh for a block or
 * loaded with the key. Init must succeed first, as it loads the key and sets the block size.
 */
#include "src/secure/crypto/rsa/RsaMethods.h"

#include "src/secure/crypto/bignum/ChineseRemainder.h"
#include "src/secure/crypto/bignum/Modular.h"
#include "src/secure/crypto/rsa/Blinding.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

constexpr std::uint32_t kLongestModulus = 4096 / 8;

// Where a faster arithmetic would be plugged in.
struct RsaArithmetic
{
    decltype(&ModExp) modExp = ModExp;
    decltype(&CrtCombineTwo) crtCombineTwo = CrtCombineTwo;
    decltype(&CrtCombine) crtCombine = CrtCombine;
    decltype(&ModInverse) modInverse = ModInverse;
    decltype(&BigNumMod) mod = BigNumMod;
    decltype(&Gcd) gcd = Gcd;
    decltype(&ModMul) modMul = ModMul;
};

// Cuts the input into blocks as long as the modulus.
class RsaMethod : public CipherMethod
{
public:
    MethodStatus Update(const Output& out, Bytes in, const CancelHook* cancel) final
    {
        // Counts the whole blocks that this call will complete, bytes held over included. With a
        // block of 128, an input of 300 needs 256 bytes of output and holds 44 back; 100 more make
        // 144, so 128 go out and 16 stay. A refusal comes before the held bytes are touched.
        if (!out.Claim((m_used + in.size()) / BlockSize() * BlockSize()))
            return MethodStatus::OutputTooSmall;
        const BigStatus status = TransformBlocks(out.data, in, cancel);
        if (status != BigStatus::Ok)
        {
            m_used = 0;
            out.SetEmpty();
        }
        return BigNumStatusToResult(status);
    }

    // A partial block is dropped, so that it cannot spoil the next message.
    MethodStatus Final(const Output& out) final
    {
        out.SetEmpty();
        return std::exchange(m_used, 0) == 0 ? MethodStatus::Ok : MethodStatus::BadLength;
    }

    std::uint32_t BlockSize() const final { return static_cast<std::uint32_t>(m_block.size()); }

protected:
    MethodStatus PrepareBlock(const RsaPublicKey& key)
    {
        if (key.modulus.length > kLongestModulus)
            return MethodStatus::BadModulusLength;
        return m_block.Reset(key.modulus.length) ? MethodStatus::Ok : MethodStatus::NoMemory;
    }

    // x is the value of `block`.
    virtual BigStatus Transform(const BigNum& x, Bytes block, BigNum& y, const CancelHook* cancel) = 0;

    const RsaArithmetic m_arithmetic{};

private:
    void Absorb(Bytes& in)
    {
        const std::size_t count = std::min<std::size_t>(in.size(), BlockSize() - m_used);
        KitMemCopy(m_block.data() + m_used, in.data(), count);
        m_used += static_cast<std::uint32_t>(count);
        in = in.subspan(count);
    }

    BigStatus TransformBlocks(std::uint8_t* out, Bytes in, const CancelHook* cancel)
    {
        BigNum x;
        BigNum y;
        std::uint32_t written = 0;
        // Input that does not fill a block leaves the loop at once and waits in m_block for the
        // next Update.
        for (Absorb(in); m_used == BlockSize(); out += written)
        {
            KIT_TRY(BigNumFromBytes(m_block, x));
            KIT_TRY(Transform(x, m_block, y, cancel));
            // The next block is read before this one is written, as the output may lie over the input.
            m_used = 0;
            Absorb(in);
            // The fixed length keeps leading zeros in the result, so output blocks line up with
            // input blocks.
            KIT_TRY(BigNumToFixedBytes(y, BlockSize(), written, {out, BlockSize()}));
        }
        return BigStatus::Ok;
    }

    SecureBuffer m_block;
    std::uint32_t m_used = 0;
};

class PublicMethod final : public RsaMethod
{
public:
    MethodStatus Init(const MethodSetup& setup) override
    {
        const auto& key = *static_cast<const RsaPublicKey*>(setup.key);
        KIT_TRY(PrepareBlock(key));
        KIT_TRY(BigNumStatusToResult(BigNumFromBytes(AsBytes(key.modulus), m_modulus)));
        KIT_TRY(BigNumStatusToResult(BigNumFromBytes(AsBytes(key.publicExponent), m_exponent)));
        // An exponent of one would return the input unchanged.
        return BigNumIsOne(m_exponent) ? MethodStatus::BadExponent : MethodStatus::Ok;
    }

private:
    BigStatus Transform(const BigNum& x, Bytes, BigNum& y, const CancelHook* cancel) override
    {
        return m_arithmetic.modExp(x, m_exponent, m_modulus, y, cancel);
    }

    BigNum m_modulus;
    BigNum m_exponent;
};

enum class BlindingMode
{
    PerBlock = 1,
    Stored = 2,
};

// The mode decides which key structure Init expects behind setup.key: RsaBlindedKey for Stored,
// RsaMultiPrimeKey for PerBlock. The cast is unchecked, so each table below must be given its own
// kind of key.
template <BlindingMode mode>
class PrivateMethod final : public RsaMethod
{
public:
    MethodStatus Init(const MethodSetup& setup) override
    {
        const auto& key = *static_cast<const Key*>(setup.key);
        KIT_TRY(PrepareBlock(key));
        return BigNumStatusToResult(Load(key));
    }

private:
    using Key = std::conditional_t<mode == BlindingMode::Stored, RsaBlindedKey, RsaMultiPrimeKey>;

    BigStatus Load(const Key& key)
    {
        if constexpr (mode == BlindingMode::Stored)
        {
            KIT_TRY(BigNumFromBytes(AsBytes(key.blinding), m_pair.blinding));
            KIT_TRY(BigNumFromBytes(AsBytes(key.unblinding), m_pair.unblinding));
        }
        return m_key.Load(key);
    }

    BigStatus Transform(const BigNum& x, Bytes block, BigNum& y, const CancelHook* cancel) override
    {
        // Tested before the blinding, which reduces modulo the modulus and would hide that the
        // input was too large.
        if (BigNumCompare(x, m_key.modulus) >= 0)
            return BigStatus::NotBelowModulus;
        if (mode == BlindingMode::PerBlock)
            KIT_TRY(MakeBlindingPair(m_key, block, m_pair, cancel));

        BigNum blinded;
        BigNum power;
        // The private exponent is applied to x times the blinding factor, and the unblinding
        // factor takes out what that added. With modulus 33, exponents 3 and 7 and the pair 8 and
        // 17, x = 4 is blinded to 32, whose 7th power is 32; times 17 this gives 16, the same as 4
        // to the 7th. The two factors must therefore belong together and to this key.
        KIT_TRY(m_arithmetic.modMul(m_pair.blinding, x, m_key.modulus, blinded));
        KIT_TRY(m_arithmetic.crtCombine(blinded, m_key.primes, m_key.exponents, m_key.coefficients, power, cancel));
        return m_arithmetic.modMul(power, m_pair.unblinding, m_key.modulus, y);
    }

    RsaPrivateNumbers m_key;
    BlindingPair m_pair;
};

} // namespace

constinit const AlgorithmMethodTable RsaPublicMethods = kMethodsOf<PublicMethod>;
// These two differ in where the pair comes from: PerBlock passes the block to MakeBlindingPair
// each time, while Stored uses the pair from the key for block after block.
constinit const AlgorithmMethodTable RsaPrivateMethods = kMethodsOf<PrivateMethod<BlindingMode::PerBlock>>;
constinit const AlgorithmMethodTable RsaBlindedPrivateMethods = kMethodsOf<PrivateMethod<BlindingMode::Stored>>;

} // namespace Tessara::Crypto
