#include "platform/host/ListsLib/StringToMorvTypeConverter.h"

void StringToMorvTypeConverter::StringToCSite(const char* name, CSite& site)
{
    site.StringToItem(name, SearchMode::QualifiedName, kWholeList);
}

void StringToMorvTypeConverter::StringToCVendorType(const char* name, CVendorType& type)
{
    type.StringToItem(name, SearchMode::QualifiedName, kWholeList);
}

bool StringToMorvTypeConverter::StringToDateType(const char* text, DateType32& date)
{
    return text && StringToDate(text, &date) != 0;
}
