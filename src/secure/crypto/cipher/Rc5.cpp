/*
 * Provides RC5 in CBC mode, bare and with padding. RecordParameters checks the caller's parameters
 * and keeps a copy with the IV in the algorithm object; SetKey later takes the rounds from its
 * setup and has Expand build m_table, which Encrypt and Decrypt read two words per round. Cbc
 * supplies the chaining and tests IsKeyed before it calls either. Both types share the same two
 * records, since the padded one gets a handler made for the unpadded type.
 */
#include "src/secure/crypto/cipher/Cbc.h"
#include "src/secure/crypto/cipher/CipherHandlers.h"
#include "src/secure/crypto/cipher/Ciphers.h"

// RC5 with 32-bit words (RFC 2040).
namespace Tessara::Crypto {
namespace {

constexpr std::uint32_t kMaxVersion = 16;
constexpr std::uint32_t kMaxRounds = 255;
constexpr std::uint32_t kMaxKeyLength = 255;
constexpr std::uint32_t kWordBits = 32;
constexpr std::uint32_t kPw = 0xB7E15163;
constexpr std::uint32_t kQw = 0x9E3779B9;

constexpr int Turn(std::uint32_t word)
{
    // Rotations use the low five bits of the word, so 35 turns by 3.
    return static_cast<int>(word % kWordBits);
}

class Rc5Cipher
{
public:
    using Block = std::array<std::uint32_t, 2>;
    static constexpr std::endian kOrder = std::endian::little;

    static const std::uint8_t* Iv(const void* info) { return static_cast<const Rc5Parameters*>(info)->iv; }

    MethodStatus SetKey(const MethodSetup& setup, Direction)
    {
        const Bytes key = AsBytes(*static_cast<const ByteItem*>(setup.key));
        const std::uint32_t rounds = static_cast<const Rc5Parameters*>(setup.info)->rounds;
        // These limits keep the arrays in bounds: 255 rounds need 2 * 255 + 2 = 512 table words,
        // and 255 key bytes fill 64 words.
        if (key.size() > kMaxKeyLength || rounds > kMaxRounds)
            return MethodStatus::NotSupported;
        // Even 0 rounds give 2 words, so a count of 0 can stand for no key.
        m_tableWords = 2 * rounds + 2;
        Expand(key);
        return MethodStatus::Ok;
    }

    bool IsKeyed() const { return m_tableWords != 0; }

    Block Encrypt(const Block& block) const
    {
        std::uint32_t a = block[0] + m_table[0];
        std::uint32_t b = block[1] + m_table[1];
        for (std::size_t i = 2; i < m_tableWords; i += 2)
        {
            a = std::rotl(a ^ b, Turn(b)) + m_table[i];
            b = std::rotl(b ^ a, Turn(a)) + m_table[i + 1];
        }
        return {a, b};
    }

    Block Decrypt(const Block& block) const
    {
        auto [a, b] = block;
        // Undoes the rounds from last to first, b before a, because b was mixed with the a that is
        // still at hand. The index is even, so it reaches 0 and stops without wrapping.
        for (std::size_t i = m_tableWords - 2; i >= 2; i -= 2)
        {
            b = std::rotr(b - m_table[i + 1], Turn(a)) ^ a;
            a = std::rotr(a - m_table[i], Turn(b)) ^ b;
        }
        return {a - m_table[0], b - m_table[1]};
    }

private:
    void Expand(Bytes key)
    {
        Wiped<std::array<std::uint32_t, (kMaxKeyLength + 3) / 4>> words;
        for (std::size_t i = 0; i < key.size(); ++i)
            words[i / 4] |= std::uint32_t{key[i]} << (8 * (i % 4));
        // An empty key counts as one word, or the modulo below would divide by zero.
        const std::size_t keyWords = std::max<std::size_t>((key.size() + 3) / 4, 1);

        for (std::uint32_t i = 0; i < m_tableWords; ++i)
            m_table[i] = kPw + i * kQw;
        std::uint32_t a = 0;
        std::uint32_t b = 0;
        // Makes three passes over the longer array while the shorter one wraps. A 16-byte key and
        // 12 rounds give 4 words and 26 entries, so 78 steps.
        for (std::size_t i = 0; i < 3 * std::max(keyWords, m_tableWords); ++i)
        {
            std::uint32_t& entry = m_table[i % m_tableWords];
            std::uint32_t& word = words[i % keyWords];
            a = entry = std::rotl(entry + a + b, 3);
            b = word = std::rotl(word + a + b, Turn(a + b));
        }
    }

    std::array<std::uint32_t, 2 * kMaxRounds + 2> m_table{};
    std::size_t m_tableWords = 0;
};

Status RecordParameters(const AlgorithmInfoType& type, AlgorithmObject& object, const void* info)
{
    if (!info)
        return kMalformedInfo;
    Rc5Parameters parameters = *static_cast<const Rc5Parameters*>(info);
    if (parameters.version > kMaxVersion || parameters.rounds > kMaxRounds || parameters.wordSizeBits != kWordBits)
        return kWrongAlgorithmInfo;
    if (!parameters.iv)
        return kMalformedInfo;
    ByteItem iv;
    // The copy replaces the caller's IV pointer, so the recorded parameters refer to memory of the
    // object's own holder.
    if (const Status status = object.holder.CopyItem(iv, {parameters.iv, sizeof(Rc5Cipher::Block)}))
        return status;
    parameters.iv = iv.data;
    return object.holder.RecordCopy(type, parameters);
}

constexpr AlgorithmInfoType::Class kUnpaddedClass{RecordParameters, MakePlainCipherHandler, CannotDerive};
constexpr AlgorithmInfoType kRc5CbcType(kUnpaddedClass);

// Holding the last block back in decryption lets PaddingHandler take the padding off in
// DecryptFinal.
constexpr AlgorithmInfoType::Class kPaddedClass{RecordParameters, MakePaddingHandler<kRc5CbcType, HoldMode::LastBlock>,
                                                CannotDerive};
constexpr AlgorithmInfoType kRc5CbcPadType(kPaddedClass);

template <Direction direction>
constexpr MethodRecord kRecord{&kRc5CbcType, direction, &kKeyInfoRaw, &kMethodsOf<Cbc<Rc5Cipher, direction>>};

} // namespace

const MethodRecord kRc5CbcEncryptRecord = kRecord<Direction::Encrypt>;
const MethodRecord kRc5CbcDecryptRecord = kRecord<Direction::Decrypt>;

InfoKind InfoRc5Cbc(const InfoType** type)
{
    return Describe(type, kRc5CbcType);
}

InfoKind InfoRc5CbcPad(const InfoType** type)
{
    return Describe(type, kRc5CbcPadType);
}

} // namespace Tessara::Crypto
