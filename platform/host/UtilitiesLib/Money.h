#pragma once

#include "platform/windows/Types.h"

#include <compare>
#include <cstdint>

// An exact decimal number with five places.
class MorvDecimal64
{
public:
    static constexpr std::int64_t kUnitsPerOne = 100'000;

    constexpr MorvDecimal64() = default;
    constexpr explicit MorvDecimal64(std::int64_t units) : m_units(units) {}

    constexpr std::int64_t GetUnits() const { return m_units; }
    constexpr double GetDoubleValue() const { return static_cast<double>(m_units) / kUnitsPerOne; }
    constexpr bool IsZero() const { return m_units == 0; }

    friend constexpr auto operator<=>(const MorvDecimal64&, const MorvDecimal64&) = default;

private:
    std::int64_t m_units = 0;
};

// An amount of money or a quantity. The default is the empty amount, which counts as zero but prints as nothing.
struct BalType
{
    static constexpr BYTE kInvalid = 0x04; // made from something that was not a number
    static constexpr BYTE kBlankQuantity = 0x10;
    static constexpr BYTE kEmpty = 0x20;
    // The precision type sits in the top two bits: how many decimals the amount is shown with. None set is two, as
    // money is kept; a price may need up to five.
    static constexpr BYTE kPrecisionType = 0xC0;
    static constexpr BYTE kTwoDecimals = 0x00;
    static constexpr BYTE kThreeDecimals = 0x40;
    static constexpr BYTE kFourDecimals = 0x80;
    static constexpr BYTE kFiveDecimals = 0xC0;

    static constexpr BalType FromUnits(std::int64_t units) { return {0, MorvDecimal64(units)}; }
    // A quantity from its decimal text; the empty text gives the blank quantity.
    static BalType String2Qty(const char* text);

    static constexpr BalType FromCents(std::int64_t cents)
    {
        return FromUnits(cents * (MorvDecimal64::kUnitsPerOne / 100));
    }

    // Amounts compare by value alone.
    friend constexpr bool operator==(const BalType& left, const BalType& right) { return left.value == right.value; }
    friend constexpr auto operator<=>(const BalType& left, const BalType& right) { return left.value <=> right.value; }

    BYTE flags = kEmpty; // read as a character, this is the amount's marker: a space when it is empty
    MorvDecimal64 value;
};

constexpr double Bal2Double(const BalType& amount)
{
    return amount.value.GetDoubleValue();
}

// The amount nearest to the number: of kind 0, a money amount to the nearest hundredth; of any other kind, to the
// amount's five places, as quantities and prices are kept.
BalType Double2Bal(double number, int kind = 1);

// Gives the amount the precision type of the decimals it needs: its five places without their trailing zeros, and
// never fewer than two. The other flags stay; an empty or invalid amount is left as it is.
void SetBalTypeTypeBasedOnZerosAfterDecimal(BalType& amount);

constexpr BalType BalNegate(const BalType& amount)
{
    return {amount.flags, MorvDecimal64(-amount.value.GetUnits())};
}

constexpr BalType BalAdd(const BalType& left, const BalType& right)
{
    return BalType::FromUnits(left.value.GetUnits() + right.value.GetUnits());
}

constexpr BalType BalSubtract(const BalType& left, const BalType& right)
{
    return BalAdd(left, BalNegate(right));
}

// Rounded half away from zero to so many decimal places (0 to 5); the amount keeps its flags. Mode 0 is the only one.
BalType BalRound(const BalType& amount, int mode, int places);

// An amount of whole units and hundredths, below zero when `sign` is not 0. Hundredths outside 0 to 99, or a whole
// part below zero, make an invalid amount.
BalType BalCreate(int sign, std::int64_t dollars, std::int64_t cents);

// A quantity of `whole` units and `fraction` hundred-thousandths, above zero when `positive` is not 0, else below.
// `flags` become the quantity's flag byte.
BalType QntyCreate(int positive, std::int64_t whole, std::int64_t fraction, BYTE flags);

enum MoneyFormat : UINT
{
    kMoneyPlain = 0, // -1234.50
    kMoneyUnsigned = 0x8,
    kMoneyGrouped = 0x400,     // -1,234.50
    kMoneyWithSymbol = 0x2000, // only with a currency's format
};

// How one currency writes its amounts.
struct CurrencyFormat
{
    char symbol[8] = "";
    char decimalSeparator = '.';
    char groupSeparator = ',';
};

// Enough for any amount in any format.
inline constexpr std::size_t kMoneyTextSize = 40;

// All three return the buffer, which holds kMoneyTextSize unless its size is given. An amount has two decimals, or more
// when it needs them. An empty or invalid one, or one that does not fit, gives the empty text.
char* Money2Str(char* buffer, const BalType& amount, UINT format);
char* Money2Str_s(char* buffer, std::size_t size, const BalType& amount, UINT format);
char* Money2StrWithCurrencyFormat(char* buffer, const BalType& amount, UINT format, const CurrencyFormat& currency);

// An amount as the user types it, with or without a currency's grouping: "1,234.50". What is not a number gives an
// invalid amount, the empty text the empty one.
BalType String2Bal(const char* text);

// An amount from its decimal text, such as "-1234.5", rounded to five places.
// The empty text gives the empty amount, and any other that is not a number an invalid one.
class DMBalType : public BalType
{
public:
    explicit DMBalType(const char* text);
};
