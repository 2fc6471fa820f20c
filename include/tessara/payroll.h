#pragma once

// Payroll, tax and lending.

#include "tessara/export.h"

// The loan-forgiveness report of the Paycheck Protection Program for the periods of the JSON request, as a BSTR that
// the caller frees; empty, with false, when no report was made.
TESSARA_EXPORT bool GetPPPForgivenessFTEDetails(wchar_t* request, wchar_t*& report);
