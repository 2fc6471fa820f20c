/*
 * Turns the host's change notices into XML for the merge-vendors window. A single handler, held in
 * one listener slot, receives transaction, list-element and system-closing notices, and drops the
 * first two kinds while the window is not running. A transaction change sends the vendor's balance
 * and then fresh facts for matching picked vendors; the selection is read back from the window
 * each time, so no copy is kept here. A change in the name list sends the vendor and then the
 * vendor types. Closing stops the slot before the window's run status is cleared.
 */
#include "src/trackers/mergevendors/MergeVendorsDataMgr.h"

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "platform/interop/MergeVendors.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Listener.h"
#include "src/foundation/xml/XmlReader.h"
#include "src/trackers/loaders/RowXml.h"
#include "src/trackers/mergevendors/MergeVendorsDataLoader.h"
#include "src/trackers/mergevendors/MergeVendorsUtility.h"

#include <functional>

namespace {

constexpr const char* kVendorFailure =
    "MERGEVENDORS:  MergeVendorsDataChangedHandler::OnNotify - Unable to get vendor details on add/update/delete of "
    "vendor";
constexpr const char* kVendorTypesFailure = "MERGEVENDORS: MergeVendorsDataChangedHandler::OnNotify - Unable to get "
                                            "vendor types on add/update/delele of vendor types";

// What the window shows of a vendor that was added, changed or removed.
Util::TString VendorChangeXml(const CName& vendor)
{
    CMorvXMLBuilder xml;
    xml.AddAggregate("AllVendorData");
    xml.AddAggregate("AllName");
    xml.AddStringElement("Name", vendor.GetName());
    xml.AddStringElement("Balance", std::string_view(VendorBalanceText(vendor)));
    xml.AddStringElement("CompanyName", vendor.GetCompanyName());
    xml.AddStringElement("MainPhone", vendor.GetTel1());
    // The address as GetWholeAddr gives it, whereas BalanceXml sends the lines joined by
    // BuildAddressText.
    xml.AddStringElement("BillingAddress", vendor.GetWholeAddr());
    xml.AddStringElement("AccountNo", vendor.GetNoteOrAccNum());
    xml.AddIntElement("RecNum", vendor.GetRecNum());
    xml.AddStringElement("TaxID", vendor.GetTaxID());
    xml.AddStringElement("IsHidden", TrueOrFalse(vendor.GetIsHidden()));
    xml.AddStringElement("EmailID", vendor.GetEmail());
    xml.AddStringElement("ShippingAddress", vendor.GetShippingAddress());
    xml.AddStringElement("SelectedVendorType", std::string_view(VendorTypePath(vendor)));
    xml.AddStringElement("NameOnCheck", vendor.GetNameOnCheck());
    xml.AddStringElement("Is1099Vendor", TrueOrFalse(vendor.GetIs1099Vendor()));
    // A change never marks a vendor for these two forms; only the full list reads them.
    xml.AddStringElement("IsT4AVendor", "false");
    xml.AddStringElement("IsT5018Vendor", "false");
    xml.EndAggregate("AllName");
    xml.EndAggregate("AllVendorData");
    return BufferText(xml);
}

// The address text is built line by line, so empty address lines keep their line feeds.
Util::TString BalanceXml(const CName& vendor)
{
    return VendorBalanceXml(vendor, std::string_view(MergeVendorsUtility().BuildAddressText(vendor)));
}

// The action for the window from the notice's message and four states; 0 for none.
int VendorAction(const CNotifyDataEdListElementForUI& notice)
{
    // The tests below go by index, so the order must stay: new, restored, old view, new view.
    const int states[] = {notice.isNew, notice.isRestored, notice.oldView, notice.newView};
    // Tested before the message, so a restored element gives action 1 for a Deleted notice too.
    if (states[1])
        return 1;
    // A Deleted notice without the restored state ends here with 0: no vendor XML goes out, though
    // the caller still refreshes the vendor types.
    if (notice.message != EdListMessage::Changed)
        return 0;
    // For a new element the new view alone decides: 2 gives action 1, while 0 gives no action.
    if (states[0] == 1)
        return states[3] == 2 ? 1 : 0;
    if (states[0] != 0)
        return 0;
    // An existing element needs both views to agree: 2 and 2 give action 2, 0 and 0 give action 3.
    // A mixed pair such as 0 and 2 reaches the end and sends nothing.
    if (states[2] == 2 && states[3] == 2)
        return 2;
    if (states[2] == 0 && states[3] == 0)
        return 3;
    return 0;
}

// False when the element names no record any more: then the vendor types are not refreshed either.
bool SendVendorChange(const CNotifyDataEdListElementForUI& notice)
{
    const CName name(*notice.element);
    if (!name.IsValid())
        return false;
    // A name of another type sends nothing but still answers true, so the caller goes on to the
    // vendor types.
    if (name.GetType() != NameType::Vendor)
        return true;
    if (const int action = VendorAction(notice))
        MergeVendorsViewModel().AddUpdateDeleteVendor(ToBstr(VendorChangeXml(name)).Get(), action);
    return true;
}

void SendVendorTypes()
{
    MergeVendorsViewModel().SetAllVendorTypes(ToBstr(MergeVendorsUtility().MergeVendorFetchAllVendorTypes()).Get());
}

// Each picked vendor, as a child of a "SelectedVendorDetails" element: its first child's text is its record number,
// its last child's its name. `visit` answers true to pass on to the next element.
void ForEachSelectedVendor(const std::function<bool(int recNum, const std::string& name)>& visit)
{
    // Asked of the window for each notice, because the user may have changed the selection since
    // the last one. A null string means there is nothing to visit.
    const Bstr selected(MergeVendorsViewModel().GetSelectedVendorDetails());
    if (!selected.Get())
        return;
    std::string error;
    const XmlDocument document = LoadXmlDocument(ToNarrow(selected.Get()), error);
    if (!document)
        return;
    for (const XmlNode& details : ElementsNamed(document, L"SelectedVendorDetails"))
    {
        if (!details)
            continue;
        for (const XmlNode& vendor : ChildrenOf(details))
        {
            const auto fields = ChildrenOf(vendor);
            // Guards front() and back() below, which are undefined on an empty sequence. With a
            // single field both refer to the same one, so its text serves as number and as name.
            if (fields.empty())
                continue;
            // The break leaves only the current "SelectedVendorDetails" element; the outer loop
            // still visits the later ones.
            if (visit(LeadingNumberOrZero(TextOf(fields.front())), TextOf(fields.back())))
                break;
        }
    }
}

void OnVendorTransactionChanged(const TargType& target)
{
    if (target.GetLineItemNameType() != LineItemNameType::Vendor)
        return;
    const CName vendor = target.GetVendorName();
    // The balance goes out for any vendor, picked or not; only the dates, count and details below
    // depend on the selection.
    MergeVendorsViewModel().UpdateBalance(ToBstr(BalanceXml(vendor)).Get());
    const std::string_view name = vendor.GetName();
    ForEachSelectedVendor([&](int recNum, const std::string& picked) {
        // Picked vendors are matched by exact name, not by record number. False moves on to the
        // next vendor; after a match, true skips the rest of that element.
        if (picked != name)
            return false;
        MergeVendorsDataMgrHelper::OnTransactionChangedAddedUpdated(recNum);
        return true;
    });
}

// One object serves three notice types, with one OnNotify overload for each. The work of the first
// two runs under Guarded, so a failure becomes a log entry instead of reaching the notifier.
class MergeVendorsDataChangedHandler : CNotify<CNotifyDataTransChanged>,
                                       CNotify<CNotifyDataEdListElementForUI>,
                                       CNotify<CNotifySystemClosingDataSaved>
{
    void OnNotify(const CNotifyDataTransChanged& notice) override
    {
        using Kind = TransChangedNotifyMsg;
        Guarded([] { LogError(kVendorFailure); },
                [&] {
                    if (!MergeVendorsWindow::GetRunStatus())
                        return;
                    // Only the target at index 0 is looked at. It stays null for a notice without
                    // a transaction, which the change cases below check and the DeleteCompleted
                    // case does not need.
                    const TargType* target = notice.trans ? notice.trans->GetTargetByIndex(0) : nullptr;
                    switch (notice.kind)
                    {
                    case Kind::DeleteCompleted:
                        // The vendor of the deleted transaction is not looked up here, so every
                        // picked vendor is refreshed; answering false keeps the walk going.
                        ForEachSelectedVendor([](int recNum, const std::string&) {
                            MergeVendorsDataMgrHelper::OnDeletedTransactionUpdate(recNum);
                            return false;
                        });
                        break;
                    case Kind::Added:
                    case Kind::Modified:
                    case Kind::ModifiedIndirectly:
                    // Handled like a change because the target can still be asked for its vendor
                    // at this point; the facts are sent again on DeleteCompleted.
                    case Kind::AboutToDelete:
                        if (target)
                            OnVendorTransactionChanged(*target);
                        break;
                    default:
                        break;
                    }
                });
    }

    void OnNotify(const CNotifyDataEdListElementForUI& notice) override
    {
        // The null checks must precede everything below: the list's type is read next, and
        // SendVendorChange dereferences the element.
        if (!MergeVendorsWindow::GetRunStatus() ||
            (notice.message != EdListMessage::Changed && notice.message != EdListMessage::Deleted) || !notice.element ||
            !notice.list)
            return;
        if (notice.list->type == EdListTypeType::Names)
        {
            // Starts as true so that a failure inside SendVendorChange, once logged, does not hold
            // back the vendor types. Only an element that names no record sets it to false.
            bool named = true;
            Guarded([] { LogError(kVendorFailure); }, [&] { named = SendVendorChange(notice); });
            if (!named)
                return;
        }
        else if (notice.list->type != EdListTypeType::VendorTypes)
            return;
        // Guarded separately from the vendor change, so each failure gets its own log text and
        // neither step stops the other. Reached for both the name list and the vendor type list.
        Guarded([] { LogError(kVendorTypesFailure); }, SendVendorTypes);
    }

    // Deletes this handler: nothing of it is touched afterwards.
    void OnNotify(const CNotifySystemClosingDataSaved&) override { OnMergeVendorsCloseCommand(); }
};

// Owns the only handler. The slot may be stopped from inside the handler's own closing notice, so
// code running there must not use members after the stop.
ListenerSlot<MergeVendorsDataChangedHandler> g_listener;

// The facts of one picked vendor, as `details` puts them after its dates and count.
void SendVendorFacts(int recNum, const char* aggregate, bool (MergeVendorsViewModel::*send)(BSTR),
                     const std::function<void(CMorvXMLBuilder& xml, const CName& vendor)>& details)
{
    CMorvXMLBuilder xml;
    xml.AddAggregate(aggregate);
    // The aggregate's name and the `send` method must be passed as a matching pair, since nothing
    // here ties them together.
    WriteSelectedVendor(xml, recNum, details);
    xml.EndAggregate(aggregate);
    (MergeVendorsViewModel().*send)(ToBstr(BufferText(xml)).Get());
}

} // namespace

void MergeVendorsDataMgr::InitDataChangeListener()
{
    g_listener.Start();
}

void MergeVendorsDataMgr::TerminateDataChangeListener()
{
    g_listener.Stop();
}

bool MergeVendorsDataMgr::IsListening()
{
    return g_listener.IsListening();
}

void MergeVendorsDataMgr::InitViewModelEvents()
{
    MergeVendorsModelEventWrapper();
}

void MergeVendorsDataMgrHelper::OnDeletedTransactionUpdate(int recNum)
{
    Guarded(
        [] {
            LogError("MERGEVENDORS: MergeVendorMgr::OnDeletedTransactionUpdate - Unable to fetch vendor "
                     "transaction details");
        },
        [&] {
            SendVendorFacts(recNum, "SelectedVendorReadOnlyDetails",
                            &MergeVendorsViewModel::SetSelectedVendorReadOnlyDetails,
                            [](CMorvXMLBuilder& xml, const CName& vendor) {
                                // The balance takes the place of the shipping address and check
                                // name that the added-or-changed path writes.
                                xml.AddStringElement("Balance", std::string_view(VendorBalanceText(vendor)));
                            });
        });
}

void MergeVendorsDataMgrHelper::OnTransactionChangedAddedUpdated(int recNum)
{
    Guarded(
        [] {
            LogError("MERGEVENDORS: MergeVendorMgr::OnTransactionChangedAddedUpdated - Unable to fetch vendor "
                     "transaction details");
        },
        [&] {
            SendVendorFacts(recNum, "SelectedVendorTxnDetails",
                            &MergeVendorsViewModel::SetSelectedVendorTransactionDetails, WriteShippingAndCheckName);
        });
}

// Reached from the window's close callback and from the system-closing notice. The listener goes
// first, so no further change is handled while the run status is being cleared. A failure is
// swallowed without a log entry.
void OnMergeVendorsCloseCommand()
{
    Guarded(Silently, [] {
        MergeVendorsDataMgr::TerminateDataChangeListener();
        MergeVendorsWindow::SetRunStatus(false);
    });
}

MergeVendorsDataMgr::~MergeVendorsDataMgr() = default;
