#pragma once

#include "platform/host/UtilitiesLib/TString.h"

#include <initializer_list>

// Fills a resource text's places: each "%1" to "%9" becomes that argument, counted from 1; a place beyond the
// arguments becomes nothing. What was put in is not looked at again, and any other "%" stays as it is.
Util::TString& FormatPositional(Util::TString& output, const char* text, std::initializer_list<const char*> arguments);
