// The wizard's five lists, loaded from the company and saved back: the vendors of its select-vendors screen, the 1099
// vendors with their tax details, the 1099 accounts with their boxes, every account it considers, and the boxes'
// thresholds.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/EditListLib/ListLock.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/FeatureServicesLib/T1099Manager.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/interop/Morv1099.h"
#include "src/foundation/Owner.h"
#include "src/foundation/Text.h"
#include "src/foundation/WriteLock.h"
#include "src/payroll/wizard1099/Categories1099.h"
#include "src/payroll/wizard1099/WizardItems.h"
#include "tessara/payroll.h"
#include "tessara/payroll/Morv1099DataMgr.h"

#include <unordered_set>

namespace Morv1099 {

namespace {

using ListLock = Owner<EdListLock*, EdListReleaseLockList>;

// The wizard's texts come back in the system code page, cut to what the host's field holds.
std::string Cut(BSTR text, std::size_t width)
{
    std::string narrow = ToNarrow(text);
    if (narrow.size() > width)
        narrow.resize(width);
    return narrow;
}

std::string CutOwned(const Bstr& text, std::size_t width)
{
    return Cut(text.Get(), width);
}

// The vendors of the vendor view by record number, walked once for all the items of one update.
std::unordered_set<int> VendorsInView()
{
    std::unordered_set<int> vendors;
    CName vendor(0, FeatureType::Read);
    EdListViewIter walk(GetNameListPtr(), kVendorsView, HideType::ShowAll);
    for (walk.First(vendor); vendor.IsValid(); walk.Next(vendor))
        vendors.insert(vendor.GetRecNum());
    return vendors;
}

// Opens the vendor for editing under its write lock, lets `change` fill it in, and saves it under the name list's lock.
// A vendor that another user holds, or whose list cannot be locked, is left as it was.
template <class Change>
void SaveVendor(int recNum, Change change)
{
    CName vendor(recNum, FeatureType::Edit);
    vendor.SetType(NameType::Vendor);
    vendor.InitializeListData();
    LockReturnInfoType answer = kNoLock;
    const WriteLock<CName> held = TakeWriteLock(vendor, answer);
    if (!held)
        return;
    change(vendor);
    LockReturnInfoType listAnswer = kNoLock;
    const ListLock list(EdListLockList(vendor.GetList(), &listAnswer));
    if (list && listAnswer.status == LockReturnInfoType::kGranted)
        vendor.Save(nullptr, 0, nullptr);
}

// Walks the items of an update, each vendor still in the vendor view at most once per item.
template <class Collection, class Change>
void UpdateVendors(Collection* collection, Change change)
{
    if (!collection)
        return;
    const std::unordered_set<int> inView = VendorsInView();
    for (int index = 0; index < collection->GetCount(); ++index)
    {
        const auto item = collection->GetAt(index);
        if (item && inView.contains(item->GetRecNum()))
            SaveVendor(item->GetRecNum(), [&](CName& vendor) { change(vendor, *item); });
    }
}

template <class Collection, class Fill>
void LoadVendors(Collection* collection, bool only1099, Fill fill)
{
    if (!collection || !MayListVendors())
        return;
    CName vendor(0, FeatureType::Read);
    EdListViewIter walk(GetNameListPtr(), kVendorsView, HideType::ShowAll);
    for (walk.First(vendor); vendor.IsValid(); walk.Next(vendor))
    {
        if (vendor.GetSubLevel() != 0 || (only1099 && !vendor.GetIs1099Vendor()))
            continue;
        typename std::remove_pointer_t<decltype(collection->GetAt(0).get())> item;
        fill(vendor, item);
        if (!collection->Find(&item))
            collection->Add(&item);
    }
}

void OnMorvVendorLoadCommand(MorvVendorCollection* collection)
{
    LoadVendors(collection, false, FillVendor);
}

void OnMorv1099VendorLoadCommand(Morv1099VendorCollection* collection)
{
    LoadVendors(collection, true, Fill1099Vendor);
}

void OnMorvVendorUpdateCommand(MorvVendorCollection* collection)
{
    UpdateVendors(collection, [](CName& vendor, const MorvVendor& item) {
        vendor.SetIs1099Vendor(item.GetIs1099(), CBFunctor0());
    });
}

void OnMorv1099VendorUpdateCommand(Morv1099VendorCollection* collection)
{
    UpdateVendors(collection, [](CName& vendor, const Morv1099Vendor& item) {
        const CBFunctor0 none;
        vendor.SetName(CutOwned(Bstr(item.GetName()), CName::kNameWidth).c_str(), none);
        vendor.SetTaxID(CutOwned(Bstr(item.GetTaxID()), 15).c_str(), none);
        vendor.SetCompanyName(CutOwned(Bstr(item.GetCompanyName()), 41).c_str(), none);
        vendor.SetFirst(CutOwned(Bstr(item.GetFirstName()), 25).c_str(), none);
        vendor.SetMi(CutOwned(Bstr(item.GetMiddleName()), 5).c_str(), none);
        vendor.SetLast(CutOwned(Bstr(item.GetLastName()), 25).c_str(), none);
        const std::array<BSTR (Morv1099Vendor::*)() const, CName::kAddressLines> lines = {
            &Morv1099Vendor::GetAddress1, &Morv1099Vendor::GetAddress2, &Morv1099Vendor::GetAddress3,
            &Morv1099Vendor::GetAddress4, &Morv1099Vendor::GetAddress5};
        for (int line = 0; line < CName::kAddressLines; ++line)
            vendor.SetAddr(line, CutOwned(Bstr((item.*lines[line])()), 41).c_str(), none);
        vendor.SetTel1(CutOwned(Bstr(item.GetPhone()), 21).c_str(), none);
    });
}

// The rows are taken from the last; the all-accounts load adds an account once, from its last row.
template <class Collection>
void LoadAccounts(Collection* collection, bool wizardForm)
{
    if (!collection)
        return;
    BoxIndex index;
    std::vector<Account1099BoxRow> accounts;
    std::vector<Category1099Row> categories;
    Read1099Categories(index, accounts, categories, wizardForm);
    if (!wizardForm)
        collection->ClearAll();
    AccountNaming naming = AccountNaming::Read();
    if (!wizardForm)
        naming.lowestSub = false;
    const AccountView view;
    for (auto row = accounts.rbegin(); row != accounts.rend(); ++row)
    {
        const CAccnt account(row->recNum, FeatureType::Read);
        Morv1099Account item;
        FillAccount(item, account, row->boxName.c_str(), view, naming, wizardForm);
        if (wizardForm || !collection->Find(&item))
            collection->Add(&item);
    }
}

void OnMorv1099AccountLoadCommand(Morv1099AccountCollection* collection)
{
    LoadAccounts(collection, true);
}

void OnMorvAccountLoadCommand(MorvAccountCollection* collection)
{
    LoadAccounts(collection, false);
}

template <class Collection>
void UpdateAccounts(Collection* collection)
{
    if (!collection)
        return;
    std::vector<Account1099BoxRow> rows;
    for (int index = 0; index < collection->GetCount(); ++index)
        if (const auto item = collection->GetAt(index))
            rows.push_back({Util::TString(ToNarrow(Bstr(item->GetBox()).Get())), 0, item->GetRecNum()});
    BoxIndex index;
    Build1099BoxIndex(index);
    Write1099AccountBoxes(index, rows);
}

void OnMorv1099AccountUpdateCommand(Morv1099AccountCollection* collection)
{
    UpdateAccounts(collection);
}

void OnMorvAccountUpdateCommand(MorvAccountCollection* collection)
{
    UpdateAccounts(collection);
}

void OnMorv1099ThresholdLoadCommand(Morv1099ThresholdCollection* collection)
{
    if (!collection)
        return;
    BoxIndex index;
    std::vector<Account1099BoxRow> accounts;
    std::vector<Category1099Row> categories;
    Read1099Categories(index, accounts, categories, false);
    for (const Category1099Row& row : categories)
    {
        const Morv1099Threshold item(ToBstr(row.boxName).Get(), Bal2Double(row.threshold),
                                     static_cast<short>(row.trailing));
        collection->Add(&item);
    }
}

void OnMorv1099ThresholdUpdateCommand(Morv1099ThresholdCollection* collection)
{
    if (!collection)
        return;
    std::vector<Category1099Row> rows;
    for (int index = 0; index < collection->GetCount(); ++index)
        if (const auto item = collection->GetAt(index))
            rows.push_back({.boxName = Util::TString(ToNarrow(Bstr(item->GetBox()).Get())),
                            .threshold = Double2Bal(item->GetThreshold())});
    BoxIndex index;
    Build1099BoxIndex(index);
    Write1099Thresholds(index, rows);
}

} // namespace

} // namespace Morv1099

void SubscribeToMorv1099RepositoryEvents()
{
    using namespace Morv1099;
    RegisterForMorvVendorLoadCommand(OnMorvVendorLoadCommand);
    RegisterForMorvVendorUpdateCommand(OnMorvVendorUpdateCommand);
    RegisterForMorv1099VendorLoadCommand(OnMorv1099VendorLoadCommand);
    RegisterForMorv1099VendorUpdateCommand(OnMorv1099VendorUpdateCommand);
    RegisterForMorv1099AccountLoadCommand(OnMorv1099AccountLoadCommand);
    RegisterForMorv1099AccountUpdateCommand(OnMorv1099AccountUpdateCommand);
    RegisterForMorv1099ThresholdLoadCommand(OnMorv1099ThresholdLoadCommand);
    RegisterForMorv1099ThresholdUpdateCommand(OnMorv1099ThresholdUpdateCommand);
    RegisterForMorvAccountLoadCommand(OnMorvAccountLoadCommand);
    RegisterForMorvAccountUpdateCommand(OnMorvAccountUpdateCommand);
    Morv1099DataMgr::InitViewModelEvents();
}
