#include "src/secure/crypto/core/Objects.h"

#include <algorithm>
#include <array>
#include <string_view>

// The printable encoding of RFC 1113: three bytes as four characters, with no line breaks of its own.
namespace Tessara::Crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr std::uint8_t kPad = 64;
constexpr std::uint8_t kSkipped = 65;
constexpr std::uint8_t kForeign = 66;
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupDigits = 4;

constexpr auto kValueOfCharacter = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kForeign);
    for (std::uint8_t i = 0; i < kAlphabet.size(); ++i)
        values[kAlphabet[i]] = i;
    for (const char space : {'\r', '\n', ' ', '\t'})
        values[space] = kSkipped;
    return values;
}();

class PrintableHandler final : public EncodingHandler
{
public:
    Status Init() override
    {
        m_byteCount = 0;
        m_digitCount = 0;
        return kOk;
    }

    Status EncodeUpdate(const Output& out, Bytes in) override
    {
        if (!out.Claim((m_byteCount + in.size()) / kGroupBytes * kGroupDigits))
            return kOutputTooSmall;
        std::uint8_t* target = out.data;
        for (const std::uint8_t byte : in)
        {
            m_bytes[m_byteCount++] = byte;
            if (m_byteCount == kGroupBytes)
                target = WriteDigits(target);
        }
        return kOk;
    }

    Status EncodeFinal(const Output& out) override
    {
        if (!out.Claim(m_byteCount == 0 ? 0 : kGroupDigits))
            return kOutputTooSmall;
        if (m_byteCount != 0)
            WriteDigits(out.data);
        return kOk;
    }

    // Only the last group may be padded, so a group is kept until a digit after it shows that it is not the last.
    Status DecodeUpdate(const Output& out, Bytes in) override
    {
        out.SetEmpty();
        std::size_t written = 0;
        for (const std::uint8_t character : in)
        {
            const std::uint8_t value = kValueOfCharacter[character];
            if (value == kSkipped)
                continue;
            if (value == kForeign)
                return kBadData;
            if (m_digitCount == kGroupDigits)
            {
                if (DigitsBeforePad() != kGroupDigits)
                    return kBadData;
                if (!out.Claim(written + kGroupBytes))
                    return kOutputTooSmall;
                WriteBytes({out.data + written, kGroupBytes});
                written += kGroupBytes;
            }
            m_digits[m_digitCount++] = value;
        }
        return kOk;
    }

    // What follows a pad in the third place is not examined.
    Status DecodeFinal(const Output& out) override
    {
        out.SetEmpty();
        if (m_digitCount != kGroupDigits)
            return m_digitCount == 0 ? kOk : kBadLength;
        const std::size_t digits = DigitsBeforePad();
        if (digits < 2)
            return kBadData;
        if (!out.Claim(digits - 1))
            return kOutputTooSmall;
        WriteBytes({out.data, digits - 1});
        return kOk;
    }

private:
    std::uint8_t* WriteDigits(std::uint8_t* target)
    {
        std::fill(m_bytes.begin() + m_byteCount, m_bytes.end(), 0);
        const std::uint32_t bits = m_bytes[0] << 16 | m_bytes[1] << 8 | m_bytes[2];
        for (std::size_t i = 0; i < kGroupDigits; ++i)
            *target++ = kAlphabet[i <= m_byteCount ? (bits >> (18 - 6 * i)) % 64 : kPad];
        m_byteCount = 0;
        return target;
    }

    std::size_t DigitsBeforePad() const { return std::find(m_digits.begin(), m_digits.end(), kPad) - m_digits.begin(); }

    void WriteBytes(MutableBytes target)
    {
        std::uint32_t bits = 0;
        for (const std::uint8_t digit : m_digits)
            bits = bits << 6 | digit % 64;
        for (std::size_t i = 0; i < target.size(); ++i)
            target[i] = static_cast<std::uint8_t>(bits >> (16 - 8 * i));
        m_digitCount = 0;
    }

    std::array<std::uint8_t, kGroupBytes> m_bytes{};
    std::size_t m_byteCount = 0;
    std::array<std::uint8_t, kGroupDigits> m_digits{};
    std::size_t m_digitCount = 0;
};

std::unique_ptr<AlgorithmHandler> MakePrintableHandler(const AlgorithmInfoType&, AlgorithmObject&)
{
    return std::make_unique<PrintableHandler>();
}

constexpr AlgorithmInfoType::Class kPrintableClass{RecordNoInfo, MakePrintableHandler, CannotDerive};
constexpr AlgorithmInfoType kPrintableType(kPrintableClass);

} // namespace

InfoKind InfoPrintable(const InfoType** type)
{
    return Describe(type, kPrintableType);
}

} // namespace Tessara::Crypto
