#pragma once

// Payroll, tax and lending.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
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

// The company's legal details for the 1099 forms, each a copy that the caller frees with LocalFree; empty when no
// company is open, and null only when memory runs out.
TESSARA_EXPORT char* GetCompanyLegalAddress();
TESSARA_EXPORT char* GetCompanyPhone();
TESSARA_EXPORT char* GetCompanyTaxID();
TESSARA_EXPORT char* GetLegalCity();
TESSARA_EXPORT char* GetLegalState();
TESSARA_EXPORT char* GetLegalZip();
// The version of the program that made the company file; 0 when none is open.
TESSARA_EXPORT short GetMorvXMajorVersion();
TESSARA_EXPORT short GetMorvXReleaseVersion();
// The year of the host's date.
TESSARA_EXPORT int GetSystemYear();

// 1 when vendors in the company's legal state need the employer's state withholding id with that state's
// abbreviation; -1 when the company has no legal state (or no file is open).
TESSARA_EXPORT int IsEmployerStateWithholdingIDRequired(const char* state);
// 1 when no other name of the list already has this one, once trimmed and cut to the width of a name.
TESSARA_EXPORT int IsValidVendorName(const char* name);

// The 1099 wizard. Launching gives the hosted window, or null; the wizard then subscribes to the callbacks through
// which it loads its lists from the company and saves them back.
TESSARA_EXPORT HWND LaunchMorv1099Wizard(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT void SubscribeToMorv1099RepositoryEvents();
TESSARA_EXPORT void Unload1099Wizard(bool saved);
TESSARA_EXPORT void RestoreVendorData();
// Has the running wizard show its report afresh; nothing while it does not run.
TESSARA_EXPORT void RefreshReportData();
// 1 unless the host's message database switches the 1099-MISC upload off; read once a company file.
TESSARA_EXPORT int Is1099MiscUploadEnable();

// The 1099 wizard's buttons and choices, handed to the host.
TESSARA_EXPORT void PrintButtonClickEvent(bool preview, bool alignment, int form);
TESSARA_EXPORT void EfileButtonClickEvent();
TESSARA_EXPORT void Save1099FormType(int form);
TESSARA_EXPORT void SaveWithHoldingID(char* vendor, char* withholdingId);

// The 1099 wizard's reports. The payment reports cover the whole of the calendar year before the host's date.
TESSARA_EXPORT void GetReportData(int kind);
TESSARA_EXPORT void GetDelveReportCell(int row, int column);
TESSARA_EXPORT void ViewAllCheckPayments();
TESSARA_EXPORT void ViewExcludedPayments();
TESSARA_EXPORT HWND ViewDetailReportForOtherYears();
// Mode 1 turns the summary to its other years.
TESSARA_EXPORT void ViewSummaryReportForOtherYears(int mode);
