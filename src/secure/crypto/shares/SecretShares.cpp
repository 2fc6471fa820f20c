#include "src/secure/crypto/core/Objects.h"
#include "src/secure/crypto/shares/ShareField.h"

#include <array>

// Each byte of a secret is the value at 0 of a random polynomial of degree n - 1. A share is the values of all those
// polynomials at one x, followed by that x, so that it takes n shares to learn anything.
namespace Tessara::Crypto {
namespace {

constexpr std::uint32_t kMinShares = 2;
constexpr std::uint32_t kMaxShares = 255;

// Encryption gives one more share of the same secret with each Update; decryption takes one, and joins in Final.
class ShareHandler final : public CipherHandler
{
public:
    explicit ShareHandler(std::uint32_t count) : m_count(count) {}

    Status BlockSize(std::uint32_t&) const override { return kNotSupported; }

    Status Init(Direction, KeyObject*, MethodList, const CancelHook*) override
    {
        m_produced = 0;
        m_collected = 0;
        return kOk;
    }

    Status EncryptUpdate(const CipherCall& call, Bytes secret) override
    {
        if (!secret.data() || secret.empty())
            return kBadData;
        if (!call.out.length)
            return kNullArgument;
        if (m_produced == 0)
        {
            if (const Status status = DrawPolynomials(call, secret))
                return status;
        }
        if (secret.data() != m_secret.data() || secret.size() != m_secret.size())
            return kBadData;
        if (!call.out.Claim(secret.size() + 1))
            return kOutputTooSmall;
        if (m_produced == kMaxShares)
            return kWrongShareCount;
        WriteShare(static_cast<std::uint8_t>(++m_produced), call.out.data);
        return kOk;
    }

    Status EncryptFinal(const CipherCall& call) override
    {
        if (!call.out.length)
            return kNullArgument;
        call.out.SetEmpty();
        if (m_produced < m_count)
            return kWrongShareCount;
        m_produced = 0;
        return kOk;
    }

    Status DecryptUpdate(const CipherCall& call, Bytes share) override
    {
        call.out.SetEmpty();
        if (!share.data() || share.empty())
            return kBadData;
        if (m_collected == 0 && !m_shares.Reset(m_count * share.size()))
            return kNoMemory;
        if (m_collected == m_count)
            return kOk;
        if (share.size() != ShareLength())
            return kBadLength;
        KitMemCopy(Share(m_collected++).data(), share.data(), share.size());
        return kOk;
    }

    Status DecryptFinal(const CipherCall& call) override
    {
        if (m_collected != m_count)
            return kSharesMissing;
        if (!call.out.length)
            return kNullArgument;
        if (!call.out.Claim(ShareLength() - 1))
            return kOutputTooSmall;
        std::array<std::uint8_t, kMaxShares> weights;
        if (!FindWeights(weights))
            return kBadData;
        for (std::size_t i = 0; i < ShareLength() - 1; ++i)
        {
            std::uint8_t byte = 0;
            for (std::uint32_t j = 0; j < m_count; ++j)
                byte ^= ShareField::Multiply(weights[j], Share(j)[i]);
            call.out.data[i] = byte;
        }
        m_collected = 0;
        return kOk;
    }

private:
    Status DrawPolynomials(const CipherCall& call, Bytes secret)
    {
        if (!m_coefficients.Reset((m_count - 1) * secret.size()))
            return kNoMemory;
        m_secret = secret;
        return KitRandomGenerate(call.random, m_coefficients.data(), static_cast<std::uint32_t>(m_coefficients.size()),
                                 call.cancel);
    }

    void WriteShare(std::uint8_t x, std::uint8_t* share) const
    {
        const std::size_t degree = m_count - 1;
        for (std::size_t i = 0; i < m_secret.size(); ++i)
        {
            std::uint8_t value = 0;
            for (std::size_t power = degree; power >= 1; --power)
                value = ShareField::Multiply(value ^ m_coefficients[i * degree + power - 1], x);
            share[i] = value ^ m_secret[i];
        }
        share[m_secret.size()] = x;
    }

    std::size_t ShareLength() const { return m_shares.size() / m_count; }
    MutableBytes Share(std::uint32_t index) const { return {&m_shares[index * ShareLength()], ShareLength()}; }

    // The Lagrange basis polynomials at 0. They do not exist when two shares have the same x.
    bool FindWeights(MutableBytes weights) const
    {
        for (std::uint32_t j = 0; j < m_count; ++j)
        {
            weights[j] = 1;
            for (std::uint32_t other = 0; other < m_count; ++other)
            {
                if (other == j)
                    continue;
                const std::uint8_t x = Share(other).back();
                const std::uint8_t distance = x ^ Share(j).back();
                if (distance == 0)
                    return false;
                weights[j] = ShareField::Multiply(weights[j], ShareField::Divide(x, distance));
            }
        }
        return true;
    }

    const std::uint32_t m_count;
    Bytes m_secret; // the caller's, who must pass it again with every Update of a round
    SecureBuffer m_coefficients;
    std::uint32_t m_produced = 0;
    SecureBuffer m_shares;
    std::uint32_t m_collected = 0;
};

Status RecordShareCount(const AlgorithmInfoType& type, AlgorithmObject& object, const void* info)
{
    const auto* count = static_cast<const std::uint32_t*>(info);
    if (!count || *count < kMinShares || *count > kMaxShares)
        return kMalformedInfo;
    return object.holder.RecordCopy(type, *count);
}

std::unique_ptr<AlgorithmHandler> MakeShareHandler(const AlgorithmInfoType& type, AlgorithmObject& object)
{
    return std::make_unique<ShareHandler>(*static_cast<const std::uint32_t*>(*object.holder.Find(type)));
}

constexpr AlgorithmInfoType::Class kSharesClass{RecordShareCount, MakeShareHandler, CannotDerive};
constexpr AlgorithmInfoType kSharesType(kSharesClass);

} // namespace

InfoKind InfoSecretShares(const InfoType** type)
{
    return Describe(type, kSharesType);
}

} // namespace Tessara::Crypto
