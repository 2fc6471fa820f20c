#pragma once

// Customer-facing windows that are not home-page centres, mileage and the add-on launchers. Narrow text is in the
// system code page; a comment says who frees a returned text.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/interop/LeadCenter.h"
#include "platform/windows/CRect.h"
#include "platform/windows/Windows.h"
#include "tessara/export.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

// Lead centre

// Opens the window for the current user, who then holds the lead centre's lock.
TESSARA_EXPORT HWND LaunchLeadCenter(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchImportLeads(HWND parent, int x, int y, int width, int height);
// The more-contacts form, with what SetMoreContactsParameters stored last.
TESSARA_EXPORT HWND LaunchLeadForm(HWND parent, int x, int y, int width, int height);
// Keeps the number and a copy of the text (null allowed), closes the form held until now, and holds the host's new one.
TESSARA_EXPORT void SetMoreContactsParameters(int number, const char* text);
TESSARA_EXPORT void CloseMorvForm();
// Forgets the held form, which the host has closed itself.
TESSARA_EXPORT void DeleteMoreContactsForm();
TESSARA_EXPORT void RefreshMoreContacts();
TESSARA_EXPORT void AddContact(const char* name, const char* detail, int leadId, bool primary);
TESSARA_EXPORT void DeleteCustomerContact(LONG recNum, const char* name);
TESSARA_EXPORT int GetLeadCount();
TESSARA_EXPORT int GetConvertedCustomerLeadID(int recNum);
TESSARA_EXPORT bool VerifyLeads();
TESSARA_EXPORT bool FixLeads();
// Each buffer needs room for the whole text; a null one is left alone. The other users' names come in the host's list
// form, and are empty unless someone else is signed in.
TESSARA_EXPORT void GetCurrentUserDetails(char* currentUser, char* otherUsers);
TESSARA_EXPORT void GetAllUserDetails(char* otherUsers);
TESSARA_EXPORT bool IsMultiUserMode();
TESSARA_EXPORT bool IsLeadEditPermissionAvailable();
TESSARA_EXPORT bool IsDefaultTxnEmailFromContactsEnabled();
TESSARA_EXPORT void UpdateExistingContactDefaultTransactionType(const std::string& first, const std::string& second,
                                                                const std::string& third, LONG number);
// Each is freed with LocalFree. The time is empty while the file cannot be asked.
TESSARA_EXPORT char* DBGetUTCTime();
TESSARA_EXPORT char* GetNextAbmId();
TESSARA_EXPORT char* GetLogFileDirectory();
// An empty id sends the code as a count; otherwise the id alone is sent.
TESSARA_EXPORT void TrackLeadEvent(short code, const char* id);
TESSARA_EXPORT void SubscribeToCoFileOpenClose();
TESSARA_EXPORT void SaveLeadRPTState();

// Lead conversion: the window's callback, and what it calls afterwards. Each record number below 1 does nothing.
TESSARA_EXPORT void OnConvertLead(ConvertedLeadModel* lead, ConvertCustomerCommandEventArgs* outcome);
TESSARA_EXPORT void LaunchCustomerCenterAfterConvert(int recNum);
TESSARA_EXPORT void RefreshCustomerContact(int recNum);
// Has the host show the customer again when its first contact, or with `which` "2" its second, is not the name given.
TESSARA_EXPORT void RefreshCustomerCenter(const char* contactName, const char* which, int recNum);

// Lead centre lock

// True when another signed-in user holds the lead centre; the user is then told who.
TESSARA_EXPORT bool IsLeadFeatureLocked();
TESSARA_EXPORT bool GetLockPreferences(Util::TString& holderName);
// False when the lock could not be written.
TESSARA_EXPORT bool SetLockingPreferences(std::string name, int userId);
TESSARA_EXPORT void ReleaseLock();
TESSARA_EXPORT bool UserHasValidLock(Util::TString holderName, int holderId);
// The company's preferences; a failed read gives the empty text.
TESSARA_EXPORT bool ReadPreferencesFromDB(Util::TString key, Util::TString& value);
TESSARA_EXPORT bool WritePreferencesToDB(Util::TString key, Util::TString& value);

// Services centre

TESSARA_EXPORT HWND LaunchDuziVaduCenter(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT void LaunchService(Util::TString& first, Util::TString& second, Util::TString& third);
TESSARA_EXPORT void HandleMorvToDuziVaduNotification(const std::string& text);
TESSARA_EXPORT void SetDuziVaduData(const std::string& data);
TESSARA_EXPORT void GetFtuRect(int index, CRect* rect);
TESSARA_EXPORT void RefreshMyCompany();
TESSARA_EXPORT void RefreshSignInName();
TESSARA_EXPORT void UnloadDuzivadu();
TESSARA_EXPORT void UnloadDuzivaduServices();
// The module's tile as XML, from the first of its records whose condition holds; false when none does. The buffer of
// `*size` bytes is cleared and gets at most `*size` - 1 characters and a terminator; nothing is written for a size
// below 1.
TESSARA_EXPORT bool GetDuzivaduServiceInfo(const char* moduleName, char* buffer, int* size);
// "u.ace.<name>=<value>&" for each of the host's variables that has a value, the values percent-encoded; empty when
// none has. Freed with CoTaskMemFree.
TESSARA_EXPORT char* GetQueryParamsForFP();
// The company's employer id, empty when it has none or no company is open. Freed with CoTaskMemFree.
TESSARA_EXPORT char* GetEIN();
TESSARA_EXPORT bool IsValidEIN(char* text);
TESSARA_EXPORT bool IsUserHasPermission();
// Makes sure that an identity user is signed in before the loan-forgiveness reports: asks for a sign-in when there is
// no header yet. True once there is a header, or as the sign-in screen answered; false when that failed.
TESSARA_EXPORT bool AuthorizeUser();
// Each call makes one listener that frees the window's services at the next closing of the company file, then ends.
TESSARA_EXPORT void RegisterSystemCloseNotifier();
TESSARA_EXPORT void TrackEISLayerUsage(const char* text);
TESSARA_EXPORT void TrackDuziVaduGenSvcsUsage(const char* text);
TESSARA_EXPORT void TrackDuziVaduOrbixApps(const char* text);
TESSARA_EXPORT void TrackDuziVaduFingerprintsUsage(const char* text);
TESSARA_EXPORT void TrackMorvDuziVaduEvents(int value);

// Scheduled reports

TESSARA_EXPORT HWND LaunchScheduleReportCenter(HWND parent, int x, int y, int width, int height);
// Without the host's task, and without the rights to make it, explains what stands in the way instead of opening.
TESSARA_EXPORT void LaunchScheduleSetupWindow();
TESSARA_EXPORT bool SetupScheduleReportTask();
TESSARA_EXPORT bool DeleteScheduleReportTask();
TESSARA_EXPORT bool EnableScheduleReportTaskIfDisabled();
TESSARA_EXPORT bool ScheduleReportTaskExists();
TESSARA_EXPORT bool IsScheduledReportDeactivatedFromOCD();
TESSARA_EXPORT void GetNumberOfMemorizedReports(int& count);
// Counted from 0; empty beyond the last. Freed with CoTaskMemFree.
TESSARA_EXPORT char* GetNameOfNthMemorizedReport(int n);
TESSARA_EXPORT void RefreshMemorizedRptDetails();
TESSARA_EXPORT int GetNumberOfActiveSchedulesSetup();
TESSARA_EXPORT void MakeSchedulesInactive();
TESSARA_EXPORT bool RunScheduledReports();
TESSARA_EXPORT bool ScheduledReportsCompanyFileUpgrade(int value);
TESSARA_EXPORT bool HasEmailIdSet();
// The default mail account: the first four buffers have `size` bytes, the token 512 and the identity user 256, and
// each text is cut to its room. `reserved` is always 0.
TESSARA_EXPORT void LoadEMailData(char* server, char* serverKind, char* mailId, char* password, char* token,
                                  char* identityUser, int* port, int* ssl, int* reserved, int* extendedSecurity,
                                  int size);
TESSARA_EXPORT void CreateEmailErrorDialog();
TESSARA_EXPORT void CreateMorvEmailErrorDialog();
TESSARA_EXPORT void InfoMsgHTMLForDotNet(const char* html);
// Freed with LocalFree.
TESSARA_EXPORT char* DebugGetMemorizedReportsToFail();
TESSARA_EXPORT void TrackScheduledReportInfo(const char* text);
// While the listener lives, the scheduling layer ends its work on a company file that closes.
TESSARA_EXPORT void InitDataChangeListener();
TESSARA_EXPORT void TerminateDataChangeListener();

// Nudges, surveys, walkthroughs and welcome screens. Each returned text is freed with LocalFree; those that the host
// could not give are empty.

TESSARA_EXPORT bool CanShowSurvey(std::string first, std::string second, std::string third);
TESSARA_EXPORT bool EligibleForOnlineTargetting(std::string first, std::string second, bool flag);
TESSARA_EXPORT bool EligibleForOnlineTargettingV7(std::map<std::string, std::string>& facts);
TESSARA_EXPORT RECT GetWPFControlRect(HWND window, std::string& controlName);
TESSARA_EXPORT void NudgeConfigReader(std::string& config);
TESSARA_EXPORT char* GetDiscoveryWalkthroughName(char* section);
TESSARA_EXPORT char* GetFeatureDiscoveryDashboardConfig();
TESSARA_EXPORT char* GetSurveyDataFromId(const char* id);
// Exactly 1 or 0.
TESSARA_EXPORT int GetSurveyVisibility(const char* id);
TESSARA_EXPORT void MarkGuidedWalkthroughSeen(char* name);
// 1 once the host has the answers, whether or not it kept them; 0 when it failed outright.
TESSARA_EXPORT int PushSurveyData(const char* id, char* data);
// The remote configuration's number for the nudge, under the prefix (or "Any") and the key (or "Any"); 0 when none.
TESSARA_EXPORT int dceGetNudgeShowPref(const char* nudgeName, const char* keyName, const char* prefix);
TESSARA_EXPORT char* GetMorvVersionYear();
TESSARA_EXPORT void LaunchCategoryWelcomeWindow(HWND parent);
TESSARA_EXPORT void SetWelcomeScreenDontShowCheckBox();
TESSARA_EXPORT void LaunchTurnOverWelcomeWindow(HWND parent);
TESSARA_EXPORT void SetTurnOverWelcomeScreenDontShowCheckBox();
// Opens the help article of the nudges in the host's browser.
TESSARA_EXPORT void NavigateURL();

// Mileage: the lists and the snapshot

// Each is a JSON document under its reply key, with its payload, "Success" and "ErrorCode", every value a text, and
// a line feed at the end. Freed with LocalFree.
TESSARA_EXPORT char* GetClassesDataForMileage();
TESSARA_EXPORT char* GetItemsDataForMileage();
// The number picks the kinds of names that the host lists; the reply is under "JobsData", its list "Jobs".
TESSARA_EXPORT char* GetUserDataForMileage(LONG userList);
TESSARA_EXPORT char* GetVehiclesDataForMileage();
// The miles and the mileage expense from the first date to the second, in the form the window and the query agree
// on. Without either date no query runs, and both figures are "0.0".
TESSARA_EXPORT char* FetchSnapshotData(const char* beginDate, const char* endDate);
// The users, classes, vehicles, items with their rates, and an empty snapshot, in one document.
TESSARA_EXPORT char* GetMileageMorvDTData();

// Mileage: trips and rates

// Each hands the window's document to the host's mileage library, and its answer back, as they are. Freed with
// LocalFree; the empty text when the host wrote nothing.
TESSARA_EXPORT char* GetApprovedTripsData();
TESSARA_EXPORT char* AddOrUpdateApprovedTrip(const char* trip, bool echo);
TESSARA_EXPORT char* DeleteApprovedTrip(const char* trips);
TESSARA_EXPORT char* GetMileageRatesData();
TESSARA_EXPORT char* AddOrUpdateMileageRate(const char* rate, bool echo);
TESSARA_EXPORT char* DeleteMileageRate(const char* rates);
// Asks for the company's mileage-rate lock; the answer says whether rates may now be edited.
TESSARA_EXPORT char* OnIsMileageRateEditable();
// Gives the mileage-rate lock back. Always the empty text.
TESSARA_EXPORT char* OnMileageRateEditableClosed();
TESSARA_EXPORT char* GetItemsListForMileage();
// A script for the mileage window's page. A failure is logged, not reported.
TESSARA_EXPORT void ExecuteJSForTrackMileage(std::string script);

// Mileage: the old data, the switches and the information message

TESSARA_EXPORT bool IsMileageDataMigrationNeeded();
// The host's migration status; -1 when the host failed.
TESSARA_EXPORT int InitiateMileageDataTransfer();
TESSARA_EXPORT void InitiateMileageMigration(bool flag);
TESSARA_EXPORT void UpdateMigrationProgress(int progress);
TESSARA_EXPORT bool PromotionalMessage_TrackMileage();
TESSARA_EXPORT bool IsTrackMileageMobileAppDisabled();
// False while no company is open.
TESSARA_EXPORT bool IsTrackMileageNewMode();
// 1 when the company uses mileage tracking, else 0.
TESSARA_EXPORT int IsTrackMileageUsed();
// 1 when the switch was written, else 0.
TESSARA_EXPORT int SetTMFeatureFlagToDB(bool on);
TESSARA_EXPORT bool GetInformationMessageStatus();
TESSARA_EXPORT void SetInformationMessageAsSeen();
TESSARA_EXPORT bool IsUserVehicleAllPermission();
TESSARA_EXPORT bool IsUserVehicleViewPermission();

// Timing traces around the mileage window's work.
class TESSARA_API TrackMileageUtil
{
public:
    static std::chrono::steady_clock::time_point StartTracing();
    // Logs "<first> - <second> execution time=<seconds>".
    static void EndTracing(std::chrono::steady_clock::time_point start, const char* first, const char* second);
};

// Several monitors

TESSARA_EXPORT bool IsMultiMonitorEnabled();
TESSARA_EXPORT bool LaunchMultiMonitorSelectionWindow(const char* monitors);
// The selection window's own text, handed on as it is.
TESSARA_EXPORT char* GetSelectedMonitors();
TESSARA_EXPORT int GetCanvasSize();
TESSARA_EXPORT bool ShowBlindSpotWindow();
TESSARA_EXPORT bool InstallWpfHook();
// The engine shows the message. Without an engine it is logged instead.
TESSARA_EXPORT void ErrorMsgHTML(const char* html);
// The engine's message for the number, or the empty text. Freed with LocalFree.
TESSARA_EXPORT char* GetMultiMonitorErrorString(int error);
// A window of that size centred over the active child window. False, with the rectangle emptied, when there is none.
TESSARA_EXPORT bool GetCenterWindowCRect(short width, short height, RECT* rect);
// The same rectangle; all zeros when there is none.
TESSARA_EXPORT RECT GetMmsCenterWindowCRect(short width, short height);
// Lines for the engine's log, as an error, a warning or information.
TESSARA_EXPORT void MmsLogErrorMessage(std::string message);
TESSARA_EXPORT void MmsLogWarningMessage(std::string message);
TESSARA_EXPORT void MmsLogInfoMessage(std::string message);

// Add-on windows

// The text is the add-on's own; an empty one reaches the add-on as null.
TESSARA_EXPORT void CRMAddOnLaunchWindow(Util::TString text);
TESSARA_EXPORT bool IsCRMConfigured();
TESSARA_EXPORT bool iskillswitchEnabled();
TESSARA_EXPORT void ECommerceAddOnLaunchWindow(Util::TString text);
TESSARA_EXPORT bool IsECommerceConfigured();
TESSARA_EXPORT bool IsECommercekillswitchEnabled();
// Usage event 242 with the three parts.
TESSARA_EXPORT void ECommerceTracking(const char* event, const char* userAction, const char* accessPoint);

// Read-only and single-user prompts. Both answer as the prompt does; a failed prompt gives 1 and false.
TESSARA_EXPORT int ShowReadOnlyViewMessageBridge(const char* text, int value1, int value2, bool flag1, bool flag2,
                                                 bool flag3, bool flag4, bool flag5);
TESSARA_EXPORT bool SwitchSingleUserModeConfirmationBridge();

// The cash-flow hub and optimiser

// Off for a company in several currencies, and while no company is open; otherwise as its feature switch says.
TESSARA_EXPORT bool IsCashflowHubEnabled();
// Over the chart of accounts. 0 for an id that does not read.
TESSARA_EXPORT int GetInternalRecNumFromListIDForCOA(const char* listId);
// Freed with LocalFree. Null when the account cannot be read.
TESSARA_EXPORT char* GetListIDFromInternalRecNumForCOA(int recNum);
TESSARA_EXPORT bool LaunchMorvCFOptimizerWindow(std::int64_t value1, std::int64_t value2, bool& flag1, bool& flag2);
TESSARA_EXPORT void LaunchMorvCFOpimizerSuccessWindow(std::string text1, std::int64_t value1, std::string text2,
                                                      std::int64_t value2, std::string text3);

// The sales channel of a sales order

// Kept with the sales order being saved. A null name is empty; a longer one keeps its first 255 characters. The
// host's result, below 0 for failure; 0 when the save threw.
TESSARA_EXPORT int AddChannelDetails(short channel, const char* storeName, const char* storeType);
// 0 and empty texts for an order without a channel. The texts are freed with LocalFree.
TESSARA_EXPORT short GetSalesOrderChannel(int salesOrder);
TESSARA_EXPORT char* GetSalesOrderStoreName(int salesOrder);
TESSARA_EXPORT char* GetSalesOrderStoreType(int salesOrder);

// Other services

TESSARA_EXPORT void InitateSelectiveTargettingRequest();
// The eight texts of the online targeting, which the window may fill.
TESSARA_EXPORT void selectiveTargetting(std::string& text1, std::string& text2, std::string& text3, std::string& text4,
                                        std::string& text5, std::string& text6, std::string& text7, std::string& text8);
// Freed with LocalFree. Null when the online configuration gives nothing.
TESSARA_EXPORT char* GetOCDableAWSMigrationUrl(const char* name);
TESSARA_EXPORT void DownloadTandryservices();

// Exports that the host still calls, but that have nothing left to do.
TESSARA_EXPORT void MiniDocCenterClosedCleanUp();
TESSARA_EXPORT bool CanShowOrbixWindow();
TESSARA_EXPORT bool CheckIfTrackingEnabled();
TESSARA_EXPORT bool ShowMulticurrencyMessage();
TESSARA_EXPORT int IsCountryCAUK();
TESSARA_EXPORT int IsCountryUK();
