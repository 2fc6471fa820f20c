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
    return Formatted("%04d-%02d-%02d", date.GetFullYear(), date.GetMonth(), date.GetDay());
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
