// The 1099 wizard's window, and what keeps it current while it runs: added, changed and deleted accounts and vendors,
// and payments that change its accounts' figures. Also the switch of the 1099-MISC upload, read once a company file.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/FeatureServicesLib/T1099Manager.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ToolsLib/Notify.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "platform/interop/Morv1099.h"
#include "platform/windows/Com.h"
#include "platform/windows/Errors.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/foundation/messages/MessageReader.h"
#include "src/payroll/wizard1099/WizardItems.h"
#include "tessara/payroll.h"
#include "tessara/payroll/Morv1099DataMgr.h"

namespace {

using namespace Morv1099;

// Accounts of these types take no 1099 payments: a change to one takes it out of the wizard's lists.
bool Takes1099Payments(AccntTypeType type)
{
    using enum AccntTypeType;
    return type != Bank && type != AccountsReceivable && type != AccountsPayable && type != CreditCard &&
           type != NonPosting;
}

// The transactions by which vendors are paid.
bool IsPayment(TViewType view)
{
    using enum TViewType;
    return view == CreditCardCharge || view == Check || view == GeneralJournal || view == Bill ||
           view == BillPaymentCheck;
}

void AccountChanged(EdListMessage message, const CAbstractEdListElement& element)
{
    const CAccnt changed(element);
    if (!changed.IsValid())
        return;
    Morv1099ViewModel model;
    model.ReloadAccountData();
    const int recNum = changed.GetRecNum();
    if (message == EdListMessage::Deleted)
        return model.DeleteAccountFromAllAccounts(recNum);
    const CAccnt account(recNum, FeatureType::Read);
    if (!Takes1099Payments(account.GetType()))
        return model.DeleteAccountFromAllAccounts(recNum);
    Morv1099Account item;
    FillAccount(item, account, kOmittedBox, AccountView(), AccountNaming::Read(), true);
    model.AddNewAccntToAllAccounts(&item);
}

// Only a user who may see the vendor list, as the loads ask, has a vendor's details pushed into the wizard.
void VendorChanged(EdListMessage message, const CAbstractEdListElement& element)
{
    const CName vendor(element);
    if (!vendor.IsValid() || vendor.GetType() != NameType::Vendor)
        return;
    Morv1099ViewModel model;
    const int recNum = vendor.GetRecNum();
    if (message == EdListMessage::Deleted)
    {
        model.DeleteVendor(recNum);
        model.DeleteVendorInSelect1099VendorsScreen(recNum);
        return;
    }
    if (!MayListVendors())
        return;
    Morv1099Vendor details;
    Fill1099Vendor(vendor, details);
    MorvVendor choice;
    FillVendor(vendor, choice);
    model.AddNewVendor(&details);
    model.AddVendorInSelect1099VendorsScreen(&choice);
}

class Morv1099DataChangedHandler : CNotify<CNotifyDataEdListElementForUI>, CNotify<CNotifyDataTransChanged>
{
    void OnNotify(const CNotifyDataEdListElementForUI& notice) override
    {
        if (!Morv1099WizardWindow::GetRunStatus() ||
            (notice.message != EdListMessage::Changed && notice.message != EdListMessage::Deleted) || !notice.list)
            return;
        const EdListTypeType list = notice.list->type;
        if (!notice.element)
        {
            if (notice.message == EdListMessage::Changed && list == EdListTypeType::Accounts)
            {
                Morv1099ViewModel model;
                model.ReloadAccountData();
                model.ReloadAllAccountData();
            }
            return;
        }
        if (list == EdListTypeType::Accounts)
            AccountChanged(notice.message, *notice.element);
        else if (list == EdListTypeType::Names)
            VendorChanged(notice.message, *notice.element);
    }

    void OnNotify(const CNotifyDataTransChanged& notice) override
    {
        using Kind = TransChangedNotifyMsg;
        if (!Morv1099WizardWindow::GetRunStatus())
            return;
        const bool payment = notice.trans && IsPayment(notice.type);
        if (notice.kind == Kind::DeleteCompleted ||
            (payment &&
             (notice.kind == Kind::Added || notice.kind == Kind::Modified || notice.kind == Kind::ModifiedIndirectly)))
            Morv1099ViewModel().ReloadAccountData();
    }
};

Morv1099DataChangedHandler g_dataChanged;

// The upload answer lives for one company file.
std::int32_t g_uploadEnabled = 1;
std::int32_t g_uploadRead = 0;

class C1099MiscUploadNotificationHandler : CNotify<CNotifyDataOpenSystem>
{
    void OnNotify(const CNotifyDataOpenSystem&) override
    {
        g_uploadEnabled = 1;
        g_uploadRead = 0;
    }
};

C1099MiscUploadNotificationHandler g_uploadListener;

void ReportUploadFailure(const Failure& failure)
{
    if (failure.IsCom())
        LogError("CatchError: Unrecoverable Error: COM Error in morv1099mgr file, Is1099MiscUploadEnable function, "
                 "GetLastError:%d, ErrorCode:%08lx, Msg:%s",
                 GetLastError(), failure.result, _com_error(failure.result).ErrorMessage());
    else
        LogError("CatchError: Unrecoverable Error: Error in morv1099mgr file, Is1099MiscUploadEnable function, "
                 "GetLastError - %d",
                 GetLastError());
}

} // namespace

HWND LaunchMorv1099Wizard(HWND parent, int x, int y, int width, int height)
{
    const int screen = WhichScreenToLaunch();
    const Form1099TypeTag flow = Get1099WizardFlow();
    return Morv1099WizardWindow::Launch(parent, x, y, width, height, screen, flow);
}

void Unload1099Wizard(bool saved)
{
    ReleaseVendorData();
    Close1099Wizard(saved);
}

void RestoreVendorData()
{
    Morv1099WizardWindow::RestoreVendorData();
}

void RefreshReportData()
{
    if (Morv1099WizardWindow::GetRunStatus())
        Morv1099ViewModel().NotifyReportRefresh();
}

int Is1099MiscUploadEnable()
{
    if (g_uploadRead)
        return g_uploadEnabled;
    g_uploadEnabled = 1;
    Guarded(ReportUploadFailure, [] {
        const std::optional<std::string> value = LookUpMessageValue("Is1099MiscUploadFeatureEnabled");
        if (value && EqualsExactly(value->c_str(), "FALSE"))
            g_uploadEnabled = 0;
    });
    g_uploadRead = 1;
    return g_uploadEnabled;
}

void Morv1099DataMgr::InitViewModelEvents()
{
    const Morv1099ModelEventWrapper hooked;
}
