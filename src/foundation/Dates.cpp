#include "src/foundation/Dates.h"

bool IsDateSet(DateType32 date)
{
    char text[kDateTextSize];
    return *DateToString(text, date, kFourDigitYear) != '\0';
}

Util::TString HostDateText(DateType32 date)
{
    char text[kDateTextSize];
    return DateToString(text, date, kFourDigitYear);
}

Util::TString IsoDateText(DateType32 date)
{
    const int year = date.GetFullYear(), month = date.GetMonth(), day = date.GetDay();
    if (year < 0 || year > 9999 || month < 0 || month > 99 || day < 0 || day > 99)
        return Formatted("%04d-%02d-%02d", year, month, day);
    // Written digit by digit: a long list writes two dates a row.
    const auto digit = [](int number, int place) { return static_cast<char>('0' + number / place % 10); };
    const char text[] = {digit(year, 1000),
                         digit(year, 100),
                         digit(year, 10),
                         digit(year, 1),
                         '-',
                         digit(month, 10),
                         digit(month, 1),
                         '-',
                         digit(day, 10),
                         digit(day, 1),
                         '\0'};
    return text;
}

Util::TString IsoDateTextIfSet(DateType32 date)
{
    return IsDateSet(date) ? IsoDateText(date) : Util::TString();
}

std::optional<DateType32> ParseIsoDate(const wchar_t* text)
{
    DateType32 date;
    return StringToDateFormat(ToNarrow(text).c_str(), &date, kYearMonthDay) ? std::optional(date) : std::nullopt;
}
