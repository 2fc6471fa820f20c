/*
 * Expands AES keys, runs single blocks through the round tables, and ties both to CBC methods. A
 * cipher object first turns its key into round keys for one direction, and its block functions
 * then only read them. The key variant is fixed at compile time and decides how the untyped key
 * pointer is read. The method records at the end join a variant to its algorithm type, key type
 * and direction, while the Info functions describe the padded forms of the same algorithms.
 */
#include "src/secure/crypto/cipher/AesTables.h"
#include "src/secure/crypto/cipher/Cbc.h"
#include "src/secure/crypto/cipher/CipherHandlers.h"
#include "src/secure/crypto/cipher/Ciphers.h"

// AES by table look-up, whose timing depends on the cache and so on the key.
namespace Tessara::Crypto {
namespace {

using Columns = std::array<std::uint32_t, 4>;

constexpr std::size_t kMaxKeyLength = 32;
constexpr std::size_t kMaxRounds = 14;

// Where a method's key length comes from. Under a fixed length the key's value is the bytes, not a ByteItem.
enum class AesVariant : std::uint32_t
{
    RawKeyLength = 10,
    Fixed128 = 11,
    Fixed192 = 12,
    Fixed256 = 13,
};

// Nothing here can check the pointer: a fixed variant reads 16, 24 or 32 bytes from it, so the
// variant must agree with the key type that supplied the value.
Bytes KeyBytes(AesVariant variant, const void* value)
{
    if (variant == AesVariant::RawKeyLength)
        return AsBytes(*static_cast<const ByteItem*>(value));
    const std::size_t length = variant == AesVariant::Fixed128 ? 16 : variant == AesVariant::Fixed192 ? 24 : 32;
    return {static_cast<const std::uint8_t*>(value), length};
}

// Row 0 is the top byte: row 1 of 0x11223344 is 0x22.
constexpr std::uint8_t Row(std::uint32_t column, int row)
{
    return static_cast<std::uint8_t>(column >> (24 - 8 * row));
}

// These two make a column from row 0 of `a`, row 1 of `b` and so on, which is how the rows get shifted.
[[gnu::always_inline]] inline std::uint32_t Mix(const Aes::Tables& tables, std::uint32_t a, std::uint32_t b,
                                                std::uint32_t c, std::uint32_t d)
{
    return tables.round[0][Row(a, 0)] ^ tables.round[1][Row(b, 1)] ^ tables.round[2][Row(c, 2)] ^
           tables.round[3][Row(d, 3)];
}

[[gnu::always_inline]] inline std::uint32_t Substitute(const Aes::Tables& tables, std::uint32_t a, std::uint32_t b,
                                                       std::uint32_t c, std::uint32_t d)
{
    const auto& box = tables.last;
    // The first byte is widened before its shift, because as an int a value from 0x80 up would run
    // into the sign bit.
    return std::uint32_t{box[Row(a, 0)]} << 24 | box[Row(b, 1)] << 16 | box[Row(c, 2)] << 8 | box[Row(d, 3)];
}

std::uint32_t SubWord(std::uint32_t word)
{
    // With the same word in all four places no row moves, and each byte is just replaced. Key
    // expansion needs the forward S-box in both directions.
    return Substitute(Aes::kForward, word, word, word, word);
}

// The inverse round tables begin with the inverse S-box, which SubWord cancels.
std::uint32_t InvMixColumn(std::uint32_t column)
{
    column = SubWord(column);
    return Mix(Aes::kInverse, column, column, column, column);
}

// Holds the round keys of one key for one direction. Encrypt and Decrypt both walk m_keys upwards,
// so a schedule expanded for one direction gives wrong results in the other.
class AesSchedule
{
public:
    using Block = Columns;
    // Loading big-endian puts the first byte in row 0, where Row and the tables expect it.
    static constexpr std::endian kOrder = std::endian::big;

    static const std::uint8_t* Iv(const void* info) { return static_cast<const std::uint8_t*>(info); }

    // A key up to three bytes short of a proper length is accepted here, and refused by every Update.
    MethodStatus Expand(Bytes key, Direction direction)
    {
        // Rounds up to whole words: 13 to 16 bytes count as 4 words, while 20 bytes make 5 and are
        // refused, as is an empty key.
        const std::size_t keyWords = (key.size() + 3) / 4;
        if (keyWords != 4 && keyWords != 6 && keyWords != 8)
            return MethodStatus::BadKeyLength;
        // A key of 15 bytes ends here. m_rounds is not set, so a fresh schedule still answers
        // false to IsKeyed.
        if (key.size() % 4 != 0)
            return MethodStatus::Ok;
        // Gives 10, 12 or 14 rounds for 4, 6 or 8 words. Both expansion steps below read it, so it
        // must be set first.
        m_rounds = keyWords + 6;
        ExpandForward(key);
        if (direction == Direction::Decrypt)
            ConvertToInverse();
        return MethodStatus::Ok;
    }

    bool IsKeyed() const { return m_rounds != 0; }
    // Row 1 comes from the next column when encrypting and from the previous one when decrypting,
    // which is 3 places on modulo 4. Row 3 does the opposite, and row 2 moves by 2 both ways.
    [[gnu::always_inline]] Block Encrypt(const Block& block) const { return Run<Aes::kForward, 1>(block); }
    [[gnu::always_inline]] Block Decrypt(const Block& block) const { return Run<Aes::kInverse, 3>(block); }

private:
    // Sees the round keys as one run of words: word 5 is column 1 of round key 1.
    std::uint32_t& Word(std::size_t index) { return m_keys[index / 4][index % 4]; }

    void ExpandForward(Bytes key)
    {
        const std::size_t keyWords = key.size() / 4;
        for (std::size_t i = 0; i < keyWords; ++i)
            Word(i) = LoadWord<kOrder>(&key[4 * i]);

        // Doubles in GF(2^8) at each use: 1, 2, 4 and so on to 0x80, then 0x1B and 0x36. A 16-byte
        // key uses all ten.
        std::uint8_t roundConstant = 1;
        for (std::size_t i = keyWords; i < 4 * (m_rounds + 1); ++i)
        {
            std::uint32_t word = Word(i - 1);
            // Every keyWords-th word is rotated, substituted and given the round constant. A
            // 32-byte key also substitutes halfway between, at words 12, 20, 28 and so on.
            if (i % keyWords == 0)
            {
                word = SubWord(std::rotl(word, 8)) ^ std::uint32_t{roundConstant} << 24;
                roundConstant = Aes::Multiply(roundConstant, 2);
            }
            else if (key.size() == kMaxKeyLength && i % 4 == 0)
                word = SubWord(word);
            Word(i) = Word(i - keyWords) ^ word;
        }
    }

    // The round keys of the standard's equivalent inverse cipher.
    void ConvertToInverse()
    {
        // Reversed, the keys serve decryption in the same upward loop. The first and last are not
        // mixed, as they are added outside the mixing rounds: with 10 rounds, only words 4 to 39
        // are converted.
        std::reverse(m_keys.begin(), m_keys.begin() + m_rounds + 1);
        for (std::size_t i = 4; i < 4 * m_rounds; ++i)
            Word(i) = InvMixColumn(Word(i));
    }

    // Row r of a column comes from the column r * shift places to its right.
    template <auto makeColumn, const Aes::Tables& tables, int shift>
    [[gnu::always_inline]] static Block Round(const Block& in, const Block& key)
    {
        // Each output column reads all four input columns, so the result cannot be built in place.
        Block out;
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i)
            out[i] = key[i] ^ makeColumn(tables, in[i], in[(i + shift) % 4], in[(i + 2) % 4], in[(i + 3 * shift) % 4]);
        return out;
    }

    template <const Aes::Tables& tables, int shift>
    [[gnu::always_inline]] Block Run(const Block& in) const
    {
        const Block& first = m_keys[0];
        Block state{in[0] ^ first[0], in[1] ^ first[1], in[2] ^ first[2], in[3] ^ first[3]};
        for (std::size_t round = 1; round < m_rounds; ++round)
            state = Round<Mix, tables, shift>(state, m_keys[round]);
        // The last round does not mix columns, so it takes the plain S-box: 10 rounds are 9 with
        // Mix and this one.
        return Round<Substitute, tables, shift>(state, m_keys[m_rounds]);
    }

    // Sized for the longest key; shorter ones use only the first m_rounds + 1 entries.
    std::array<Block, kMaxRounds + 1> m_keys{};
    std::size_t m_rounds = 0;
};

template <AesVariant variant>
struct AesCipher : AesSchedule
{
    MethodStatus SetKey(const MethodSetup& setup, Direction direction)
    {
        return Expand(KeyBytes(variant, setup.key), direction);
    }
};

// The info carries no length, so it must point to at least 16 bytes. The type is recorded only
// once the copy has succeeded.
Status RecordIv(const AlgorithmInfoType& type, AlgorithmObject& object, const void* info)
{
    if (!info)
        return kMalformedInfo;
    ByteItem iv;
    const Status status = object.holder.CopyItem(iv, {AesSchedule::Iv(info), sizeof(Columns)});
    return status == kOk ? object.holder.Record(type, iv.data) : status;
}

// The unpadded types have no accessor: they only name the methods in a list.
constexpr AlgorithmInfoType::Class kUnpaddedClass{RecordIv, nullptr, CannotDerive};
// Both types are built from the same class, so it is their addresses, held by the method records,
// that tell them apart.
constexpr AlgorithmInfoType kAesCbcType(kUnpaddedClass);
constexpr AlgorithmInfoType kAes256CbcType(kUnpaddedClass);

template <const AlgorithmInfoType& unpadded>
constexpr AlgorithmInfoType::Class kPaddedClass{RecordIv, MakePaddingHandler<unpadded, HoldMode::LastWideBlock>,
                                                CannotDerive};
constexpr AlgorithmInfoType kAesCbcPadType(kPaddedClass<kAesCbcType>);
constexpr AlgorithmInfoType kAes256CbcPadType(kPaddedClass<kAes256CbcType>);

// Key type and variant must be changed together: this variant makes KeyBytes read a ByteItem,
// whereas the record below reads 32 bare bytes.
template <Direction direction>
constexpr MethodRecord kAnyKeyRecord{&kAesCbcType, direction, &kKeyInfoRaw,
                                     &kMethodsOf<Cbc<AesCipher<AesVariant::RawKeyLength>, direction>>};
template <Direction direction>
constexpr MethodRecord kFullKeyRecord{&kAes256CbcType, direction, &kKeyInfoAes256,
                                      &kMethodsOf<Cbc<AesCipher<AesVariant::Fixed256>, direction>>};

} // namespace

const MethodRecord kAesCbcEncryptRecord = kAnyKeyRecord<Direction::Encrypt>;
const MethodRecord kAesCbcDecryptRecord = kAnyKeyRecord<Direction::Decrypt>;
const MethodRecord kAes256CbcEncryptRecord = kFullKeyRecord<Direction::Encrypt>;
const MethodRecord kAes256CbcDecryptRecord = kFullKeyRecord<Direction::Decrypt>;

InfoKind InfoAesCbcPad(const InfoType** type)
{
    return Describe(type, kAesCbcPadType);
}

InfoKind InfoAes256CbcPad(const InfoType** type)
{
    return Describe(type, kAes256CbcPadType);
}

} // namespace Tessara::Crypto
