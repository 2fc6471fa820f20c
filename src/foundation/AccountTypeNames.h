#pragma once

#include "platform/host/ListsLib/CAccnt.h"

// The words by which the windows name an account's type, such as "Other Current Asset"; null for a type that has
// none (a family, or no type).
const char* AccountTypeName(AccntTypeType type);

// What stands between an account's number and its name wherever the windows show both.
inline constexpr const char* kAccountNumberSeparator = " \xB7 ";
