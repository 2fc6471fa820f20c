#pragma once

// Payroll, tax and lending.

#include "platform/host/UtilitiesLib/TString.h"
#include "tessara/export.h"

#include <string>

// The loan-forgiveness report of the Paycheck Protection Program for the periods of the JSON request, as a BSTR that
// the caller frees; empty, with false, when no report was made.
TESSARA_EXPORT bool GetPPPForgivenessFTEDetails(wchar_t* request, wchar_t*& report);

// The business facts that the lending service judges a company by, as a JSON BSTR that the caller frees; null, with
// false, when the configuration names none.
TESSARA_EXPORT bool GetFactsForFundingSupport(wchar_t*& facts);

// The average monthly payroll cost report for the JSON request {"periodStartDate", "periodEndDate"}, as a BSTR that
// the caller frees. False when there is no report, or when it was made after a failed query.
TESSARA_EXPORT bool GetLoanEligibilityDetails(wchar_t* request, wchar_t*& report);

// The lending feature's switches, read afresh from the remote configuration at each call.
TESSARA_EXPORT bool isMorvCapitalEnabled();
TESSARA_EXPORT bool isMorvCapitalPPPEnabled();
TESSARA_EXPORT bool isMorvCapitalUnauthenticatedEnabled();
TESSARA_EXPORT bool isMorvCapitalEnabledForPayrollCenter();
TESSARA_EXPORT bool isAppShellV2EnabledforCapital();
// False, with an error line, when the host fails while it is read.
TESSARA_EXPORT bool isMorvCapitalEnabledForReceivePayments();

// The payroll liability reminders, the time-tracking product and the 401(k) plan, passed on to the managed layer and
// the host's payroll libraries. The guarded ones log a failure and answer false, or nothing.
TESSARA_EXPORT bool SyncPayrollLiabEvents(int kind, std::string data);
TESSARA_EXPORT void DeleteTandryAuthToken();
// The address with what the time-tracking product adds to it; empty when the product gives nothing back.
TESSARA_EXPORT void GetHydratedUrl(Util::TString& url);
TESSARA_EXPORT bool LaunchTandrySync(std::string data);
TESSARA_EXPORT void ResetTandryViaResetPellionIDSettings();
TESSARA_EXPORT bool CanShowHcmReminder();
TESSARA_EXPORT bool LaunchHcm401kSync(std::string data);
TESSARA_EXPORT bool LaunchMissingEmployeeInformationPopup();
TESSARA_EXPORT void RefreshEmployeeBenefits();
// Whether the company's status at the 401(k) provider allows a sync.
TESSARA_EXPORT bool ShouldLaunchGuidelineSync();
// 1 after a sync, -1 when the user stopped it, 0 when it failed.
TESSARA_EXPORT int SyncHcm401kData();
TESSARA_EXPORT void UpdateProspectStatus();
// The states that active employees work in, each once, joined by ","; a LocalAlloc text that the caller frees with
// LocalFree, or null when there are none.
TESSARA_EXPORT char* getActiveEmpWorkStateList();
