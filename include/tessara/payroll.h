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

// The lending entry: opens the lending page that suits the user and the company file for the access point, tracking
// code and loan type ("ppp" and "ppp_forgiveness" are the PPP pages; null is empty). The page launch's result, or
// E_FAIL when no page opened, and at times when the app shell opened one itself.
TESSARA_EXPORT LONG launchFundingSupport(const char* accessPoint, const char* trackCode, const char* loanType);
// The lending explore banner, sized by the remote configuration.
TESSARA_EXPORT void LaunchMorvCapExplore(HWND parent);

// The app shell's lending plug-in on the loan status page, in the context of the loan type. The command's result.
TESSARA_EXPORT LONG LaunchCapitalWithAppShellV2(char* pluginId, char* loanType);
// One of the four lending page addresses completed with the company's realm, the access point and tracking code of the
// latest lending request and the user's role: a BSTR in `out` that the caller frees. False, with `out` null, for any
// other address. Auth type 3 is the payments realm, any other the core realm.
TESSARA_EXPORT bool PrepareURLForNavigation(short authType, wchar_t* url, wchar_t*& out);
// The pre-sign-in screens; true when the user went through. False offline, and after a standard failure of the
// screen, which is logged; any other exception is left to the caller.
TESSARA_EXPORT bool ShowCapitalPreROAScreen(HWND parent, Util::TString text, bool flag1, bool flag2);
TESSARA_EXPORT bool ShowPPPScreen(HWND parent, Util::TString text, bool flag1, bool flag2, Util::TString loanType);
// The app shell's local plug-in configuration, copied into the caller's buffer of at least 50,000 bytes; the buffer is
// left alone when there is none.
TESSARA_EXPORT void GetLocalPluginDetails(char* buffer);
// The app shell's own window, passed through.
TESSARA_EXPORT HWND NativeShellPlaygroundLaunch(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT bool NativeShellPlaygroundLaunchModal(HWND parent);
TESSARA_EXPORT void SetNativeShellOptions(int option1, int option2, int option3, int option4, char* text1, int option5,
                                          char* text2, char* text3, int option6, int option7, int option8, int option9,
                                          int option10, char* text4);

// The company-information form's managed panel, hosted in `parent`, a child of the form's window; the panel's buttons,
// saves and field checks go to the form's edit object. The panel's window, or null.
TESSARA_EXPORT HWND LaunchCompanyInfoEditUC(HWND parent, int x, int y, int width, int height, const char* text);
// The number as the host shows it for the field ("SSNField", "EINField"; any other field gives the value as it
// stands), in `*out`, which the caller frees with DeleteString. Nothing is written when a text is null.
TESSARA_EXPORT void FormatSSNorEIN(const char* field, const char* value, char** out);

// The payroll money-movement plug-in, after the sign-in form when `signIn` is set and `signedIn` is not; always 0.
TESSARA_EXPORT LONG launchMoneyMovementPlugin(bool signIn, bool signedIn, Util::TString context);
// Whether the current user may create paychecks; the host explains a refusal.
TESSARA_EXPORT bool CanUserCreatePaychecks();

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
