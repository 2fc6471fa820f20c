#pragma once

// Customers, leads, mileage and the add-on launchers. Narrow text is in the system code page; a comment says who frees
// a returned text.

#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <chrono>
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
