#pragma once

// Customers, leads, mileage and the add-on launchers. Narrow text is in the system code page; a comment says who frees
// a returned text.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Windows.h"
#include "tessara/export.h"

#include <chrono>
#include <cstdint>
#include <string>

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
