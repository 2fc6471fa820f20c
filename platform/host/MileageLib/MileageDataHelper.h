#pragma once

// The mileage library's readers of the lists that the mileage window offers: classes, items, users and vehicles.
// The copying members of these classes are compiled by the bridge and marked for export; the rest is the host's.

#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "tessara/export.h"

#include <utility>
#include <vector>

// The answer of the mileage library's workflows. 0 is success.
enum class AdvancedTrackMileageWorkflow_Error : int
{
    Success = 0,
    Failed = 1,
    InvalidInput = 2,
    NotFound = 3,
    Locked = 4,
};

// An item that mileage can be billed with, and its rate per mile.
class CMileageItemsData
{
public:
    CMileageItemsData(Util::TString name, LONG id, const BalType& rate);
    TESSARA_API CMileageItemsData(const CMileageItemsData& other);
    TESSARA_API CMileageItemsData& operator=(const CMileageItemsData& other);

    Util::TString GetName() const;
    LONG GetId() const;
    // The empty amount when the item has no rate.
    BalType GetRate() const;

private:
    Util::TString m_name;
    LONG m_id = 0;
    std::uint8_t m_active = 1;
    BalType m_rate;
};

// A user of the company file as the mileage window lists them.
class MorvUserListModel
{
public:
    MorvUserListModel() = default;
    TESSARA_API MorvUserListModel(const MorvUserListModel& other);
    TESSARA_API MorvUserListModel& operator=(const MorvUserListModel& other);

    LONG id = 0;
    Util::TString name;
    LONG kind = 0;
    std::uint8_t active = 1;
    std::uint8_t admin = 0;
    LONG recNum = 0;
};

using MileageNameList = std::vector<std::pair<Util::TString, LONG>>;

class MileageDataHelper
{
public:
    MileageDataHelper();
    TESSARA_API MileageDataHelper(MileageDataHelper&& other) noexcept;
    TESSARA_API MileageDataHelper(const MileageDataHelper& other);
    TESSARA_API ~MileageDataHelper();
    TESSARA_API MileageDataHelper& operator=(MileageDataHelper&& other) noexcept;
    TESSARA_API MileageDataHelper& operator=(const MileageDataHelper& other);

    // Each fills the list, which the caller passes empty, in the company's list order.
    Util::Status getClasses(MileageNameList& classes);
    Util::Status getItems(MileageNameList& items);
    Util::Status getVehicles(MileageNameList& vehicles);
    // The number picks the kinds of names: a bit a view of the name list, customers (and their jobs) being 1,
    // vendors 2, employees 4 and other names 8.
    Util::Status getUsers(MileageNameList& users, LONG userList);

    // The items stay the library's: the caller must not delete them.
    AdvancedTrackMileageWorkflow_Error ReadMileageItems(std::vector<CMileageItemsData*>& items);
    // The items and their rates as the library's own document.
    AdvancedTrackMileageWorkflow_Error GetItemsList(Util::TString& output);

private:
    LONG m_state = 0;
    std::int16_t m_flags = 0;
    std::uint8_t m_loaded = 0;
    std::vector<MorvUserListModel> m_users;
};
