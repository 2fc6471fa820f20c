#include "platform/host/UtilitiesLib/Money.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace {

constexpr int kPlaces = 5;
constexpr int kFewestPlaces = 2;
constexpr std::size_t kMostWholeDigits = 13;

// The decimals an amount of so many units needs; `rest` becomes its magnitude in units of the last of them.
int PlacesNeeded(std::int64_t units, std::uint64_t& rest)
{
    rest = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    int places = kPlaces;
    for (; places > kFewestPlaces && rest % 10 == 0; --places)
        rest /= 10;
    return places;
}

// Writes backwards from `end`, and gives where the text begins.
char* WriteAmount(char* end, std::int64_t units, UINT format, const CurrencyFormat& currency)
{
    std::uint64_t rest = 0;
    const int places = PlacesNeeded(units, rest);

    char* out = end;
    for (int position = -places; position < 1 || rest; ++position, rest /= 10)
    {
        if (position == 0)
            *--out = currency.decimalSeparator;
        else if (position > 0 && position % 3 == 0 && (format & kMoneyGrouped))
            *--out = currency.groupSeparator;
        *--out = static_cast<char>('0' + rest % 10);
    }
    if (format & kMoneyWithSymbol)
        out = std::copy_backward(currency.symbol, currency.symbol + std::strlen(currency.symbol), out);
    if (units < 0 && !(format & kMoneyUnsigned))
        *--out = '-';
    return out;
}

char* Write(char* buffer, std::size_t size, const BalType& amount, UINT format, const CurrencyFormat& currency)
{
    char text[kMoneyTextSize];
    char* const end = std::end(text);
    const bool hasValue = !(amount.flags & (BalType::kEmpty | BalType::kInvalid));
    char* const begin = hasValue ? WriteAmount(end, amount.value.GetUnits(), format, currency) : end;
    if (static_cast<std::size_t>(end - begin) < size)
        *std::copy(begin, end, buffer) = '\0';
    else if (size)
        *buffer = '\0';
    return buffer;
}

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

BalType Parse(std::string_view text)
{
    if (text.empty())
        return {};
    const bool negative = text.front() == '-';
    text.remove_prefix(negative || text.front() == '+');
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    if ((whole.empty() && fraction.empty()) || whole.size() > kMostWholeDigits || !AllDigits(whole) ||
        !AllDigits(fraction))
        return {BalType::kInvalid, {}};

    std::int64_t units = 0;
    for (const char digit : whole)
        units = units * 10 + (digit - '0');
    for (std::size_t place = 0; place < kPlaces; ++place)
        units = units * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    units += fraction.size() > kPlaces && fraction[kPlaces] >= '5';
    return BalType::FromUnits(negative ? -units : units);
}

} // namespace

char* Money2Str(char* buffer, const BalType& amount, UINT format)
{
    return Write(buffer, kMoneyTextSize, amount, format, {});
}

char* Money2Str_s(char* buffer, std::size_t size, const BalType& amount, UINT format)
{
    return Write(buffer, size, amount, format, {});
}

char* Money2StrWithCurrencyFormat(char* buffer, const BalType& amount, UINT format, const CurrencyFormat& currency)
{
    return Write(buffer, kMoneyTextSize, amount, format, currency);
}

BalType QntyCreate(int positive, std::int64_t whole, std::int64_t fraction, BYTE flags)
{
    const std::int64_t units = whole * MorvDecimal64::kUnitsPerOne + fraction;
    return {flags, MorvDecimal64(positive ? units : -units)};
}

BalType Double2Bal(double number, int kind)
{
    if (kind == 0)
        return BalType::FromCents(static_cast<std::int64_t>(std::llround(number * 100)));
    return BalType::FromUnits(std::llround(number * MorvDecimal64::kUnitsPerOne));
}

void SetBalTypeTypeBasedOnZerosAfterDecimal(BalType& amount)
{
    if (amount.flags & (BalType::kEmpty | BalType::kInvalid))
        return;
    static constexpr BYTE kTypes[] = {BalType::kTwoDecimals, BalType::kThreeDecimals, BalType::kFourDecimals,
                                      BalType::kFiveDecimals};
    std::uint64_t rest = 0;
    const int places = PlacesNeeded(amount.value.GetUnits(), rest);
    amount.flags = static_cast<BYTE>((amount.flags & ~BalType::kPrecisionType) | kTypes[places - kFewestPlaces]);
}

BalType BalCreate(int sign, std::int64_t dollars, std::int64_t cents)
{
    constexpr std::int64_t kLargest = 90'000'000'000'000; // whole units that five places still hold
    BalType amount = BalType::FromCents(0);
    if (dollars < 0 || dollars > kLargest || cents < 0 || cents > 99)
    {
        amount.flags = BalType::kInvalid;
        return amount;
    }
    amount = BalType::FromCents(dollars * 100 + cents);
    return sign ? BalNegate(amount) : amount;
}

DMBalType::DMBalType(const char* text) : BalType(Parse(text ? text : "")) {}

BalType String2Bal(const char* text)
{
    std::string plain;
    for (const char* character = text ? text : ""; *character; ++character)
        if (*character != ',')
            plain += *character;
    return DMBalType(plain.c_str());
}

BalType BalType::String2Qty(const char* text)
{
    if (!text || !*text)
        return {kBlankQuantity, MorvDecimal64()};
    return DMBalType(text);
}

BalType BalRound(const BalType& amount, int, int places)
{
    std::int64_t step = 1;
    for (int place = places; place < 5; ++place)
        step *= 10;
    const std::int64_t units = amount.value.GetUnits();
    const std::int64_t half = step / 2;
    const std::int64_t rounded = (units < 0 ? -((-units + half) / step) : (units + half) / step) * step;
    return {amount.flags, MorvDecimal64(rounded)};
}
