#pragma once

// What the merge-vendors window does with the vendors it shows: their XML, the checks before a merge, the merge itself
// and the backup that may come first. A stateless object, made where it is used; every member catches and logs its
// own failures and answers its neutral value.

#include "platform/host/ListsLib/CName.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"

#include <cstdint>
#include <functional>

class MergeVendorsUtility
{
public:
    // Whether the picked vendors may be merged into the master, from the first vendor that may not.
    enum MergeCheckResult : std::int32_t
    {
        kMayMerge = 0,
        kClosedWithoutPassword = 1, // a transaction lies on or before the closing date, which has no password
        kRefused = 2,               // the user may not change the vendor list, or the approval rules refuse
        kClosedWithPassword = 3,    // as 1, but the closing date has a password
    };

    // The five lines of the billing address, each of the first four followed by a line feed, empty ones too.
    Util::TString BuildAddressText(CName vendor);
    // One "AllName" of the vendor; without ship-to address and name on check when `omitShipAndCheck`.
    void BuildVendorXML(CMorvXMLBuilder& xml, CName vendor, bool omitShipAndCheck);
    // "AllVendorTypes": each type's path in list order, and the path again as hidden for a hidden type.
    Util::TString MergeVendorFetchAllVendorTypes();
    // Sends the window the master's balance and whole address after a merge.
    void UpdateMasterVendorDetails(CName master);

    // 0 when every vendor was merged into the master; -1 when the host refused, before anything was merged, or when
    // a vendor failed, after those before it were merged.
    int MergeVendors(int* records, int count, int master, bool flag);
    // Asks the host about every vendor first; shows and logs the host's reason for a refusal.
    bool LegacyCanMerge(int* records, int count, int master);
    // Merges one vendor into the master within its own data transaction: true when it merged.
    bool MergeVendorsHelper(CName& vendor, CName& master);

    MergeCheckResult CheckClosingDate(int* records, int count, int master);
    // True when the merge-vendors query lists every one of the vendors.
    bool ValidateVendorsToMerge(int* records, int count);

    // 0 when the company file was backed up, -2 when not.
    int MergeVendorsBackUpCompanyFile();
    bool BackUpCompanyFile();
    // The latest backup's file name and folder; false, with both untouched, when the company has none.
    bool GetBackUpInformation(Util::TString& fileName, Util::TString& folder);
};

MergeVendorsUtility::MergeCheckResult CheckForMerge(CName& vendor, CName& master);

// The vendor's type after the names of its parent types, each followed by ":"; empty for a vendor without type.
Util::TString VendorTypePath(const CName& vendor);
Util::TString VendorTypePathOf(const CVendorType& type);

// The vendor's ending balance as the window shows it.
Util::TString VendorBalanceText(const CName& vendor);
// "AllVendorData" holding the vendor's name, balance, record number and the address given.
Util::TString VendorBalanceXml(const CName& vendor, std::string_view address);
// One "SelectedVendor" of a picked vendor: its transaction facts, what `details` adds, then its record number.
void WriteSelectedVendor(CMorvXMLBuilder& xml, int recNum,
                         const std::function<void(CMorvXMLBuilder& xml, const CName& vendor)>& details);
// The two details of a picked vendor that the window lets the user keep for the master.
void WriteShippingAndCheckName(CMorvXMLBuilder& xml, const CName& vendor);
