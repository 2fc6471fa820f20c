#pragma once

// What a user's rights are given for. The host has some hundreds; TViewToFeature gives those of the transactions.
enum class ProgramFeature : int
{
    CustomersAndReceivables = 6, // invoices, payments received and what is owed
    Bills = 20,
    ItemReceipts = 29,
    Paychecks = 31,
    TimeTracking = 44,
    Accounting = 106, // the chart of accounts and the journal
    VehicleMileage = 115,
    MileageVehicles = 154, // the vehicles of mileage tracking
    ItemList = 158,
    Insights = 184,
    AppLaunchPad = 1080,
};

enum class UserAction : int
{
    View = 0,
    Create = 1,
    Print = 3,
    Modify = 5,
};

// Whether the current user may do that. With `showMessage` the host explains a refusal.
bool FeaturePermissionAvailable(ProgramFeature feature, UserAction action, bool showMessage);

// How a refused right is reported from now on; gives the mode before. Mode 1 reports it to the caller only.
int PermissionSetErrorMode(int mode);
