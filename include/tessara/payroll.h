#pragma once

// Payroll, tax and lending.

#include "tessara/export.h"

// The loan-forgiveness report of the Paycheck Protection Program for the periods of the JSON request, as a BSTR that
// the caller frees; empty, with false, when no report was made.
TESSARA_EXPORT bool GetPPPForgivenessFTEDetails(wchar_t* request, wchar_t*& report);

// The business facts that the lending service judges a company by, as a JSON BSTR that the caller frees; null, with
// false, when the configuration names none.
TESSARA_EXPORT bool GetFactsForFundingSupport(wchar_t*& facts);

// The average monthly payroll cost report for the JSON request {"periodStartDate", "periodEndDate"}, as a BSTR that
// the caller frees. False when there is no report, or when it was made after a failed query.
TESSARA_EXPORT bool GetLoanEligibilityDetails(wchar_t* request, wchar_t*& report);
