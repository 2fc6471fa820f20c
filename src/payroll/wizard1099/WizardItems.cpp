#include "src/payroll/wizard1099/WizardItems.h"

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/FeatureServicesLib/T1099Manager.h"
#include "src/foundation/Text.h"

namespace Morv1099 {

namespace {

// The id by which programs outside the host know the vendor's record in this state: the exportable id in upper-case
// hexadecimal and the time stamp; empty when the exportable id cannot be read, though an id of 0 is written.
Util::TString ListIdOf(const CName& vendor)
{
    ULONG exportableId = 0;
    if (!vendor.GetExportableID(exportableId).Succeeded())
        return Util::TString();
    return Formatted("%lX-%ld", exportableId, static_cast<LONG>(vendor.GetTimeStamp()));
}

} // namespace

bool MayListVendors()
{
    const CName blank(0, FeatureType::Read);
    return ListPermissionAvailable(EdListTypeType::Names, kVendorsView, ListAction::Report, blank, false, 0);
}

void FillVendor(const CName& vendor, MorvVendor& item)
{
    const int recNum = vendor.GetRecNum();
    item.SetRecNum(recNum);
    item.SetIs1099(vendor.GetIs1099Vendor());
    item.SetIsActive(!vendor.GetIsHidden());
    item.SetIsVendorPaid(GetIsVendorPaid(recNum));
    item.SetName(ToBstr(vendor.GetName(nullptr)).Get());
    item.SetAccounts(ToBstr(AccountsUsedToPayVendor(recNum)).Get());
    item.SetListID(ToBstr(ListIdOf(vendor)).Get());
}

void Fill1099Vendor(const CName& vendor, Morv1099Vendor& item)
{
    const int recNum = vendor.GetRecNum();
    item.SetRecNum(recNum);
    item.SetName(ToBstr(vendor.GetName(nullptr)).Get());
    item.SetTaxID(ToBstr(vendor.GetTaxID()).Get());
    item.SetIsActive(!vendor.GetIsHidden());
    item.SetIsVendorPaid(GetIsVendorPaid(recNum));
    item.SetCompanyName(ToBstr(vendor.GetCompanyName()).Get());
    item.SetFirstName(ToBstr(vendor.GetFirst()).Get());
    item.SetMiddleName(ToBstr(vendor.GetMi()).Get());
    item.SetLastName(ToBstr(vendor.GetLast()).Get());
    const std::array<void (Morv1099Vendor::*)(BSTR), CName::kAddressLines> lines = {
        &Morv1099Vendor::SetAddress1, &Morv1099Vendor::SetAddress2, &Morv1099Vendor::SetAddress3,
        &Morv1099Vendor::SetAddress4, &Morv1099Vendor::SetAddress5};
    for (int line = 0; line < CName::kAddressLines; ++line)
        (item.*lines[line])(ToBstr(vendor.GetAddr(line)).Get());
    item.SetPhone(ToBstr(vendor.GetTel1()).Get());
    item.SetListID(ToBstr(ListIdOf(vendor)).Get());
}

void FillAccount(Morv1099Account& item, const CAccnt& account, const char* box, const AccountView& view,
                 const AccountNaming& naming, bool wizardForm)
{
    item.SetRecNum(account.GetRecNum());
    item.SetAccount(ToBstr(account.GetName(nullptr)).Get());
    item.SetBox(ToBstr(box).Get());
    const AccountLabels labels = Get1099AccountLabels(view, naming, account.GetRecNum());
    item.SetAccountType(ToBstr(labels.type).Get());
    item.SetAccountNumber(ToBstr(labels.number).Get());
    item.SetAccountToolTip(ToBstr(labels.fullName).Get());
    item.SetDisplayName(
        ToBstr(wizardForm ? WizardDisplayName(account, labels, naming) : AllAccountsDisplayName(account, naming))
            .Get());
}

} // namespace Morv1099
