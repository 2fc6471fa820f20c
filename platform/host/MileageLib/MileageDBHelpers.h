#pragma once

// The mileage library's keepers of approved trips and mileage rates, and its mover of mileage data kept in the old
// form. Their documents are JSON texts of the library's own:
//
//     a trip   {"Id": "3", "VehicleId": "1", "StartDate": "2024-03-04", "EndDate": "2024-03-04", "TotalMiles": "42.5",
//               "Billable": "1", "CustomerId": "0", "ItemId": "0", "Notes": ""}
//     a rate   {"Id": "1", "EffectiveDate": "2024-01-01", "Rate": "0.67"}
//     a list   {"Trips": [trip, ...]} or {"Rates": [rate, ...]}
//     an answer {"Status": "Success", "Id": "3"} or {"Status": "Failed", "Message": "..."}
//
// A trip or rate with the Id "0" or none is new. A delete names what it deletes by {"Ids": ["3", ...]}.

#include "platform/host/MileageLib/MileageDataHelper.h"

class CApprovedTripsDBHelper
{
public:
    static CApprovedTripsDBHelper* GetInstance();

    AdvancedTrackMileageWorkflow_Error LoadApprovedTrips(Util::TString& output);
    // The flag asks for the saved trip to be sent back in the answer.
    AdvancedTrackMileageWorkflow_Error AddOrUpdateApprovedTripsFromJson(const Util::TString& input, bool echo,
                                                                        Util::TString& output);
    AdvancedTrackMileageWorkflow_Error DeleteApprovedTrips(const Util::TString& input, Util::TString& output);
};

// Rates may be changed only by the user who holds the company's mileage-rate lock, which OnIsEditable asks for.
class CMileageRateDBHelper
{
public:
    static CMileageRateDBHelper* GetInstance();

    AdvancedTrackMileageWorkflow_Error LoadMileageRate(Util::TString& output);
    // The flag asks for the saved rate to be sent back in the answer.
    AdvancedTrackMileageWorkflow_Error AddOrUpdateMileageRateFromJson(const Util::TString& input, bool echo,
                                                                      Util::TString& output);
    AdvancedTrackMileageWorkflow_Error DeleteMileageRate(const Util::TString& input, Util::TString& output);
    // Takes the lock when it can: {"IsEditable": "1"}, or {"IsEditable": "0", "LockedBy": "user"}.
    AdvancedTrackMileageWorkflow_Error OnIsEditable(Util::TString& output);
    AdvancedTrackMileageWorkflow_Error ReleseWriteLock();
};

enum class MigrationStatus : int
{
    NotNeeded = 0,
    Completed = 1,
    Failed = 2,
};

class TrackMileageDBHelper
{
public:
    TrackMileageDBHelper();
    ~TrackMileageDBHelper();
    TrackMileageDBHelper(const TrackMileageDBHelper&) = delete;
    TrackMileageDBHelper& operator=(const TrackMileageDBHelper&) = delete;

    bool IsMileageDataMigrationNeeded();
    MigrationStatus MigrateOldMileageData();
};
