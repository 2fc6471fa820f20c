#pragma once

#include "platform/host/ListsLib/CSite.h"
#include "platform/host/ListsLib/CVendorType.h"

// Each points the element at the record with that qualified name. When there is none, the element is not valid.
class StringToMorvTypeConverter
{
public:
    static void StringToCSite(const char* name, CSite& site);
    static void StringToCVendorType(const char* name, CVendorType& type);
};
