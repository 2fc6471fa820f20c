#include "src/secure/crypto/bignum/BigNum.h"
#include "src/secure/crypto/random/Generators.h"

namespace Tessara::Crypto {
namespace {

// Replaces a big-endian number X by (X mod (q - 1)) + 1.
BigStatus BringIntoRange(MutableBytes number, const BigNum& qMinusOne)
{
    BigNum x;
    BigNum reduced;
    std::uint32_t written = 0;
    BigStatus status = BigNumFromBytes(number, x);
    if (status == BigStatus::Ok)
        status = BigNumMod(x, qMinusOne, reduced);
    if (status == BigStatus::Ok)
        status = BigNumAddWord(1, reduced);
    if (status == BigStatus::Ok)
        status = BigNumToFixedBytes(reduced, static_cast<std::uint32_t>(number.size()), written, number);
    return status;
}

// The G function: one bare compression of the value, padded with zeros.
void Scramble(Bytes value, Sha1::Value& result)
{
    Wiped<std::array<std::uint8_t, kDigestBlockSize>> block;
    std::copy(value.begin(), value.end(), block.begin());
    Wiped<Sha1::State> state(Sha1Algorithm::kInitial);
    Sha1Algorithm::Compress(state, block);
    Sha1::Store(state, result);
}

class Sha1Generator final : public RandomMethod
{
public:
    MethodStatus Init(const MethodSetup& setup) override
    {
        const auto* parameters = static_cast<const RandomParameters*>(setup.info);
        if (!parameters)
            return MethodStatus::Ok;
        if (parameters->seedKey.length != 0 && !m_seedKey.Assign(AsBytes(parameters->seedKey)))
            return MethodStatus::NoMemory;
        if (parameters->modulus.length == 0)
            return MethodStatus::Ok;
        const BigStatus status = BigNumFromBytes(AsBytes(parameters->modulus), m_qMinusOne);
        return BigNumStatusToResult(status == BigStatus::Ok ? BigNumSubWord(1, m_qMinusOne) : status);
    }

    void Seed(Bytes seed) override { m_pool.Seed(seed); }

    // What a call leaves unused of its last block is dropped.
    MethodStatus Generate(MutableBytes out) override
    {
        m_pool.Absorb();
        const MutableBytes value = PrepareValue();
        Wiped<Sha1::Value> block;
        for (std::size_t done = 0; done < out.size(); done += block.size())
        {
            Scramble(value, block);
            KitMemCopy(&out[done], block.data(), std::min(block.size(), out.size() - done));
            AddBigEndian(value, block, 1);
        }
        if (m_qMinusOne.length == 0 || out.empty())
            return MethodStatus::Ok;
        return BigNumStatusToResult(BringIntoRange(out, m_qMinusOne));
    }

private:
    // The value that is stepped from block to block: the state itself, or the seed key with the state mixed in.
    MutableBytes PrepareValue()
    {
        if (m_seedKey.size() == 0)
            return m_pool.state;
        for (std::size_t i = 0; i < m_pool.state.size(); ++i)
            m_seedKey[i] ^= m_pool.state[i];
        return m_seedKey;
    }

    SeedPool<Sha1> m_pool;
    SecureBuffer m_seedKey;
    BigNum m_qMinusOne; // empty without a modulus
};

Status RecordParameters(const AlgorithmInfoType& type, AlgorithmObject& object, const void* info)
{
    if (!info)
        return object.holder.Record(type, nullptr);
    RandomParameters parameters = *static_cast<const RandomParameters*>(info);
    const std::uint32_t keyLength = parameters.seedKey.length;
    if (keyLength != 0 && (keyLength < Sha1::kLength || keyLength > kDigestBlockSize))
        return kMalformedInfo;
    for (ByteItem* item : {&parameters.modulus, &parameters.seedKey})
    {
        if (!item->data && item->length != 0)
            return kMalformedInfo;
        if (const Status status = object.holder.CopyItem(*item, AsBytes(*item)))
            return status;
    }
    return object.holder.RecordCopy(type, parameters);
}

std::unique_ptr<AlgorithmHandler> MakeRandomHandler(const AlgorithmInfoType& type, AlgorithmObject& object)
{
    return std::make_unique<RandomHandler>(type, *object.holder.Find(type));
}

constexpr AlgorithmInfoType::Class kRandomClass{RecordParameters, MakeRandomHandler, CannotDerive};
constexpr AlgorithmInfoType kRandomType(kRandomClass);

} // namespace

const MethodRecord kSha1GeneratorRecord{&kRandomType, Direction::Decrypt, nullptr, &kMethodsOf<Sha1Generator>};

InfoKind InfoRandom(const InfoType** type)
{
    return Describe(type, kRandomType);
}

} // namespace Tessara::Crypto
