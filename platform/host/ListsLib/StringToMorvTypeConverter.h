#pragma once

#include "platform/host/ListsLib/CSite.h"
#include "platform/host/ListsLib/CVendorType.h"
#include "platform/host/ToolsLib/Date.h"

// Each points the element at the record with that qualified name. When there is none, the element is not valid.
class StringToMorvTypeConverter
{
public:
    static void StringToCSite(const char* name, CSite& site);
    static void StringToCVendorType(const char* name, CVendorType& type);
    // A date as the user types it, month first ("3/15/2024"); false, leaving the date as it was, for any other text.
    static bool StringToDateType(const char* text, DateType32& date);
};
