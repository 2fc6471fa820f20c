// The warehouse screens' pickers and bins: the notices that raise their flags, the exports that read and clear them,
// the picker vendor type, the task-list ids and the company's switches.

#include "platform/host/EditListLib/Notices.h"
#include "platform/host/ListsLib/CSite.h"
#include "platform/interop/AdvInventory.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Log.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/company_controls.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

int g_pickerType = 0;

void ArrangeWarehouse()
{
    OpenCompany();
    SetPref("WarehouseManagerTypeAdded", true);
    g_pickerType = AddVendorType({.name = "Warehouse User"});
}

class WarehouseLists : public HostTest
{
protected:
    WarehouseLists() { ArrangeWarehouse(); }

    static std::vector<std::string> Events()
    {
        std::vector<std::string> codes;
        for (const Texts& call : CallsTo("CAdvInventoryInterop::HandleMorvEvents"))
            codes.push_back(call[0]);
        return codes;
    }

    // A change of the element that the host reports with this message and flag bytes.
    static void Changed(const CAbstractEdListElement& element, std::uint32_t message, std::uint8_t first = 0,
                        std::uint8_t second = 0)
    {
        CNotify<CNotifyDataEdListElement>::NotifyAll({.message = static_cast<EdListMessage>(message),
                                                      .list = element.GetList(),
                                                      .element = &element,
                                                      .isNew = first,
                                                      .newView = second});
    }

    static bool PickerRaised() { return Pref("PickerUpdated").As<bool>(); }
    static bool BinsRaised() { return Pref("BinsUpdated").As<bool>(); }

    static void Lower()
    {
        ResetPickerUpdateFlag();
        ResetBinsUpdateFlag();
    }
};

// The cache takes the lock of a refreshed order anew, so that its next save keeps what the other user wrote.
TEST_F(WarehouseLists, ARefreshedOrderIsReadAgainAndEveryNoticeReachesTheScreens)
{
    constexpr ULONG kOrder = 7;
    for (const auto& [kind, keepsTheirs] :
         {std::pair{TransChangedNotifyMsg::Refreshed, true}, std::pair{TransChangedNotifyMsg::Modified, false}})
    {
        AddTransaction({.recNum = kOrder, .type = TViewType::SalesOrder, .memo = "ours"});
        ASSERT_EQ(AcquireTransactionLock(kOrder, TViewType::SalesOrder), 0);
        ChangeTransaction(kOrder, [](TransactionRecord& order) { order.memo = "theirs"; });
        ClearJournal();
        AnnounceTransaction(kind, kOrder, TViewType::SalesOrder);
        EXPECT_EQ(Events(), std::vector<std::string>{"2"});
        EXPECT_EQ(::SaveTransaction(kOrder, TViewType::SalesOrder), 0);
        EXPECT_EQ(FindTransaction(kOrder)->memo, keepsTheirs ? "theirs" : "ours");
        ReleaseTransactionLock(kOrder, TViewType::SalesOrder);
        DeleteTransaction(kOrder);
    }

    // An invoice of kind 16 reaches only the screens.
    AddTransaction({.recNum = kOrder, .type = TViewType::Invoice});
    ClearJournal();
    AnnounceTransaction(TransChangedNotifyMsg::Refreshed, kOrder, TViewType::Invoice);
    EXPECT_EQ(CallCount("CTransaction::Create"), 0u);
    EXPECT_EQ(Events(), std::vector<std::string>{"2"});

    ChangePref("MultiSite", true);
    CloseCompany();
    EXPECT_EQ(Events(), (std::vector<std::string>{"2", "1", "3"}));
}

TEST_F(WarehouseLists, APickerChangeRaisesThePickerFlagWithItsStamp)
{
    const int ines = AddVendor({.name = "Ines", .vendorType = g_pickerType});
    const CName picker(ines);
    for (std::uint32_t message : {0u, 5u, 9u})
    {
        Changed(picker, message);
        EXPECT_TRUE(PickerRaised()) << message;
        Lower();
    }
    Changed(picker, 9, 1);
    EXPECT_FALSE(PickerRaised());
    Changed(picker, 0, 1);
    EXPECT_TRUE(PickerRaised());
    EXPECT_EQ(TakeLocal(GetPickerUpdatedTimestamp()), "2024-03-15T12:00:00Z");
    EXPECT_EQ(DoesPickerListNeedUpdate(), 1);
    ResetPickerUpdateFlag();
    EXPECT_EQ(DoesPickerListNeedUpdate(), 0);
    EXPECT_FALSE(BinsRaised());

    // A save in the host's own form is heard the same way.
    EditInList<NameRecord>(ines, [](NameRecord& name) { name.phone = "555-0100"; });
    EXPECT_TRUE(PickerRaised());
}

TEST_F(WarehouseLists, NoOtherNameOrVendorTypeRaisesIt)
{
    const int trade = AddVendorType({.name = "Trade"});
    const int customer = AddCustomer({.name = "Ada", .vendorType = g_pickerType});
    const int employee = AddEmployee({.name = "Bo", .vendorType = g_pickerType});
    const int vendor = AddVendor({.name = "Cy", .vendorType = trade});
    for (const int name : {customer, employee, vendor})
        Changed(CName(name), 0);
    Changed(CVendorType(g_pickerType), 0);
    EXPECT_FALSE(PickerRaised());
    EXPECT_EQ(TakeLocal(GetPickerUpdatedTimestamp()), "");
}

TEST_F(WarehouseLists, ABinOrASiteWithBinsRaisesTheBinFlag)
{
    const int yard = AddSite({.name = "Yard"});
    const int shed = AddSite({.name = "Shed"});
    const int bay = AddSite({.name = "Bay", .parent = shed});
    struct Case
    {
        int site;
        std::uint32_t message;
        std::uint8_t second;
        bool raised;
    };
    const Case cases[] = {
        {yard, 5, 0, false}, // a site without bins
        {shed, 5, 0, true},  {shed, 0, 0, false}, {bay, 0, 0, true},  {bay, 5, 0, true},
        {bay, 1, 0, false},  {bay, 9, 0, false},  {bay, 0, 1, false}, {shed, 5, 1, false},
    };
    for (const Case& each : cases)
    {
        Changed(CSite(each.site), each.message, 0, each.second);
        EXPECT_EQ(BinsRaised(), each.raised) << each.site << " " << each.message << " " << int(each.second);
        Lower();
    }
    EXPECT_FALSE(PickerRaised());

    // An empty stamp from the managed layer still raises the flag, and is stored as it is.
    Script("CAdvInventoryInterop::GetUtcTimeStamp", "");
    Changed(CSite(bay), 0);
    EXPECT_EQ(DoesBinListNeedUpdate(), 1);
    EXPECT_EQ(CompanyPreference("BINS_UPDATED_TIMESTAMP"), "");
}

TEST_F(WarehouseLists, WithoutThePickerTypeNothingIsRaised)
{
    SetPref("WarehouseManagerTypeAdded", false);
    Changed(CName(AddVendor({.name = "Ines", .vendorType = g_pickerType})), 0);
    const int shed = AddSite({.name = "Shed"});
    Changed(CSite(AddSite({.name = "Bay", .parent = shed})), 0);
    ClearJournal();
    Changed(CSite(shed), 5);
    EXPECT_EQ(CallCount("CAbstractEdListElement::GetChildren"), 0u) << "the switch is asked first";
    EXPECT_FALSE(PickerRaised());
    EXPECT_FALSE(BinsRaised());
    EXPECT_EQ(CompanyPreference("PICKER_UPDATED_TIMESTAMP"), std::nullopt);
    EXPECT_EQ(CompanyPreference("BINS_UPDATED_TIMESTAMP"), std::nullopt);
}

TEST_F(WarehouseLists, ThePickerTypeIsAddedOnceAndRemovedUnderTheListLock)
{
    DeleteFromList(EdListTypeType::VendorTypes, g_pickerType);
    EXPECT_EQ(AddVendorTypeForWarehouseManagement(), 1);
    const int added = FindInList(EdListTypeType::VendorTypes, "Warehouse User");
    EXPECT_NE(added, 0);
    EXPECT_EQ(AddVendorTypeForWarehouseManagement(), 0);
    EXPECT_THAT(Logged(Util::kLogWarning),
                Contains(HasSubstr("AddVendorTypeForWarehouseManagement: This vendor type name is already added")));

    EXPECT_EQ(RemoveVendorTypeForWarehouseManagement(), 1);
    EXPECT_EQ(FindInList(EdListTypeType::VendorTypes, "Warehouse User"), 0);
    EXPECT_EQ(RemoveVendorTypeForWarehouseManagement(), 1);

    LockAsOtherUser(ListLock(EdListTypeType::VendorTypes), "Ines");
    EXPECT_EQ(AddVendorTypeForWarehouseManagement(), 0);
    EXPECT_EQ(RemoveVendorTypeForWarehouseManagement(), 0);
    EXPECT_EQ(FindInList(EdListTypeType::VendorTypes, "Warehouse User"), 0);
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

// The type that could not be stored is not reported as added, and the list is not left locked.
TEST_F(WarehouseLists, APickerTypeThatIsNotStoredIsNotAdded)
{
    DeleteFromList(EdListTypeType::VendorTypes, g_pickerType);
    for (const char* call : {"CVendorType::SetName", "CAbstractEdListElement::WriteToDisk"})
    {
        Fail(call);
        EXPECT_EQ(AddVendorTypeForWarehouseManagement(), 0) << call;
        EXPECT_EQ(FindInList(EdListTypeType::VendorTypes, "Warehouse User"), 0);
        EXPECT_THAT(HeldLocks(), IsEmpty());
        ClearFaults();
    }
}

TEST_F(WarehouseLists, ThePickersAreTheVendorsOfThePickerType)
{
    EXPECT_EQ(TakeLocal(GetPickerList()), "{\"PickerList\":\"\"}\n");
    AddVendor({.name = "Ines", .recNum = 12, .vendorType = g_pickerType});
    AddVendor({.name = "Old \"Joe\"", .recNum = 14, .hidden = true, .vendorType = g_pickerType});
    AddVendor({.name = "Cy", .vendorType = AddVendorType({.name = "Trade"})});
    AddCustomer({.name = "Ada", .vendorType = g_pickerType});
    EXPECT_EQ(TakeLocal(GetPickerList()),
              "{\"PickerList\":[{\"RecNum\":\"12\",\"IsInActive\":\"0\",\"Name\":\"Ines\",\"Type\":\"1\"},"
              "{\"RecNum\":\"14\",\"IsInActive\":\"1\",\"Name\":\"Old \\\"Joe\\\"\",\"Type\":\"1\"}]}\n");

    DenyList(EdListTypeType::Names, kVendorsView, ListAction::Report);
    EXPECT_EQ(TakeLocal(GetPickerList()), "{\"PickerList\":\"\"}\n");
}

TEST_F(WarehouseLists, TaskListIdsCountOnPerKind)
{
    struct Case
    {
        int taskType;
        const char* key;
        std::optional<std::string> stored;
        std::string next;
    };
    const Case cases[] = {
        {1, "PickListAutoGeneratedID", std::nullopt, "1"},
        {1, "PickListAutoGeneratedID", "9999", "10000"},
        {3, "CycleCountAutoGeneratedID", "9998", "9999"},
        {3, "CycleCountAutoGeneratedID", "9999", "0"},
        {4, "PackListAutoGeneratedID", "41", "42"},
        {5, "XPackListAutoGeneratedID", "", "1"},
        {5, "XPackListAutoGeneratedID", "x7", "1"},
        // The host reads the count as a 32-bit number, so one past that range is read as the range's end.
        {1, "PickListAutoGeneratedID", "4294967295", "2147483648"},
        {4, "PackListAutoGeneratedID", "-3", "4294967294"},
    };
    for (const Case& each : cases)
    {
        if (each.stored)
            SetCompanyPreference(each.key, *each.stored);
        EXPECT_EQ(TakeLocal(GetAutoGeneratedTaskListID(each.taskType)), each.next) << each.key;
        EXPECT_EQ(CompanyPreference(each.key), each.next);
    }
    // A type of no list of its own gets no id, and no counter under an empty key.
    SetCompanyPreference("", "4");
    EXPECT_EQ(TakeLocal(GetAutoGeneratedTaskListID(2)), "");
    EXPECT_EQ(CompanyPreference(""), "4");
}

TEST_F(WarehouseLists, TheSwitchesAndThePairedDevices)
{
    EXPECT_EQ(IsAnyDevicePairedForAdvancedPickReceive(), 0);
    The<CompanyTexts>().byKey["PICK_DEVICEPAIR_TABLE_DATA"] = {""};
    EXPECT_EQ(IsAnyDevicePairedForAdvancedPickReceive(), 1);
    The<CompanyTexts>().byKey["PICK_DEVICEPAIR_TABLE_DATA"] = {};
    EXPECT_EQ(IsAnyDevicePairedForAdvancedPickReceive(), 0);

    struct Case
    {
        const char* preference;
        int (*read)();
    };
    const Case flags[] = {
        {"SerialNumberTracking", GetSerialNumberTracking},
        {"SerialNumberTracking", IsSerialNumberTrackingEnabled},
        {"RSB", IsBinEnabled},
        {"MultiSite", IsMultiSiteEnabled},
        {"SerialNumberPurchases", IsSerialNumberPurchasesEnabled},
        {"SerialNumberSales", IsSerialNumberSalesEnabled},
    };
    for (const Case& each : flags)
    {
        SetPref(each.preference, false);
        EXPECT_EQ(each.read(), 0) << each.preference;
        SetPref(each.preference, true);
        EXPECT_EQ(each.read(), 1) << each.preference;
    }
    for (const int setting : {0, 1, 2})
    {
        SetPref("UoMFeature", setting);
        EXPECT_EQ(IsUOMEnabled(), setting != 0 ? 1 : 0);
    }

    // A company file that answers no queries gives no stamp.
    SetCompanyPreference("BINS_UPDATED_TIMESTAMP", "then");
    EXPECT_EQ(TakeLocal(GetBinsUpdatedTimestamp()), "then");
    The<CompanyState>().kind = DBMgr::DatabaseKind::Legacy;
    EXPECT_EQ(TakeLocal(GetBinsUpdatedTimestamp()), "");

    CloseCompany();
    EXPECT_EQ(IsMultiSiteEnabled(), 0);
    EXPECT_EQ(DoesBinListNeedUpdate(), 0);
    EXPECT_EQ(TakeLocal(GetBinsUpdatedTimestamp()), "");
}

FAULT_SWEEP(WarehouseLists,
            {.name = "PickerTypeAndList",
             .arrange = [] { ArrangeWarehouse(); },
             .act =
                 [] {
                     RemoveVendorTypeForWarehouseManagement();
                     AddVendorTypeForWarehouseManagement();
                     LocalFree(GetPickerList());
                     LocalFree(GetAutoGeneratedTaskListID(3));
                     LocalFree(GetPickerUpdatedTimestamp());
                 },
             .mayThrow = true},
            {.name = "ListNotices",
             .arrange = [] { ArrangeWarehouse(); },
             .act =
                 [] {
                     const int shed = AddSite({.name = "Shed"});
                     SaveNewInList<SiteRecord>({.name = "Bay", .parent = shed});
                     SaveNewInList<NameRecord>({.name = "Ines", .type = NameType::Vendor, .vendorType = g_pickerType});
                 },
             .mayThrow = true},
            {.name = "RefreshedOrder",
             .arrange =
                 [] {
                     ArrangeWarehouse();
                     AddTransaction({.recNum = 7, .type = TViewType::SalesOrder});
                 },
             .act =
                 [] {
                     AcquireTransactionLock(7, TViewType::SalesOrder);
                     AnnounceTransaction(TransChangedNotifyMsg::Refreshed, 7, TViewType::SalesOrder);
                 },
             .tidy = [] { ReleaseTransactionLock(7, TViewType::SalesOrder); },
             .mayThrow = true});

} // namespace
