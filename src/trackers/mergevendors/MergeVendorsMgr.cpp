/*
 * Connects the merge-vendors window with its data: it opens the window, registers the load and
 * close callbacks, loads the full list and answers requests about single or picked vendors.
 * SubscribeToMergeVendorsRepositoryEvents must run before the window's load and close commands can
 * arrive here. The load stops the change listener, replaces the window's data and starts the
 * listener again. Data travels as XML through a view model made for the call.
 */
#include "src/trackers/mergevendors/MergeVendorsMgr.h"

#include "platform/host/EditListLib/Editing.h"
#include "platform/interop/MergeVendors.h"
#include "platform/windows/Time.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/trackers/loaders/RowXml.h"
#include "src/trackers/mergevendors/MergeVendorsDataLoader.h"
#include "src/trackers/mergevendors/MergeVendorsDataMgr.h"
#include "src/trackers/mergevendors/MergeVendorsUtility.h"
#include "tessara/trackers.h"

#include <vector>

namespace {

// Every row of the query, with the detail that the window shows.
constexpr int kFullRows = -1;

} // namespace

void MergeVendorsMgr::OnMergeVendorsAllVendorLoadCommand()
{
    Guarded([] { LogError("MERGEVENDORS: OnMergeVendorsAllVendorLoadCommand - Unable to load all vendor data"); },
            [] {
                // Stopped first so that no change notice updates a list that is about to be
                // replaced.
                MergeVendorsDataMgr::TerminateDataChangeListener();
                MergeVendorsViewModel viewModel;
                MergeVendorsDataLoader loader;
                const DWORD start = GetTickCount();
                // Any non-zero argument collects rows for GetRowsXml; 0 would fill the set of
                // listed vendors instead.
                loader.FetchTransaction(kFullRows);
                const Util::TString vendors = loader.GetRowsXml();
                // The time covers the fetch and the building of the XML, not the sending. Unsigned
                // subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives
                // 32 milliseconds.
                LogInfo("Performance Counter: Query execution: %d", static_cast<int>(GetTickCount() - start));
                viewModel.SetAllVendorTypes(ToBstr(MergeVendorsUtility().MergeVendorFetchAllVendorTypes()).Get());
                viewModel.SetAllVendorData(ToBstr(vendors).Get());
                // Reached only after both lists were handed over; a failure earlier in the load
                // leaves the listener stopped.
                MergeVendorsDataMgr::InitDataChangeListener();
            });
}

HWND LaunchMergeVendorsForm(HWND parent, int x, int y, int width, int height)
{
    return MergeVendorsWindow::LaunchMergeVendorsForm(parent, x, y, width, height);
}

void LaunchMergeVendorsWindow()
{
    MergeVendorsWindow::LaunchMergeVendorsWindow();
}

void SubscribeToMergeVendorsRepositoryEvents()
{
    Guarded(
        [] {
            LogError("MERGEVENDORS: SubscribeToMergeVendorsRepositoryEvents dll export - Unable to register events");
        },
        [] {
            // Both callbacks are plain static or free functions, so no object has to outlive the
            // registration.
            RegisterForMergeVendorsLoadCommand(MergeVendorsMgr::OnMergeVendorsAllVendorLoadCommand);
            RegisterForMergeVendorsCloseCommand(OnMergeVendorsCloseCommand);
            MergeVendorsDataMgr::InitViewModelEvents();
        });
}

bool RefreshMasterVendorEditableInfo(int master)
{
    // Negative numbers are turned away before a record is opened; 0 passes this test and is left
    // to IsValid below.
    if (master < 0)
    {
        LogError("MERGEVENDORS: MergeVendorMgr::RefreshMasterVendorEditableInfo - Unable to get vendor, incorrect rec "
                 "number");
        return false;
    }
    // The first argument is the answer after a failure, so a failure and an invalid vendor both
    // give false; only the failure is logged.
    return Guarded(false, "MergeVendorMgr::RefreshMasterVendorEditableInfo - Unable to get data to refresh vendor info",
                   [&] {
                       const CName vendor(master, FeatureType::Read);
                       if (!vendor.IsValid())
                           return false;
                       CMorvXMLBuilder xml;
                       xml.AddAggregate("AllVendorData");
                       // Passing false keeps the ship-to address and the name on check, which are
                       // part of what the window edits for the master.
                       MergeVendorsUtility().BuildVendorXML(xml, vendor, false);
                       xml.EndAggregate("AllVendorData");
                       MergeVendorsViewModel().RefreshMasterVendorEditableInfo(ToBstr(BufferText(xml)).Get());
                       return true;
                   });
}

// A null array or a count below one is an empty selection.
void ExecuteSetSelectedVendorTransactionDetails(int* records, int count)
{
    Guarded(
        [] {
            LogError("MERGEVENDORS: MergeVendorMgr::ExecuteSetSelectedVendorTransactionDetails - Unable to fetch "
                     "vendor transaction details");
        },
        [&] {
            // The caller's array is copied before any record is read. An empty selection still
            // sends the element, without vendors in it.
            const std::vector<int> picked =
                records && count > 0 ? std::vector<int>(records, records + count) : std::vector<int>();
            CMorvXMLBuilder xml;
            xml.AddAggregate("SelectedVendorTxnDetails");
            // Vendors are written in the caller's order, and a number given twice is written
            // twice.
            for (const int recNum : picked)
                WriteSelectedVendor(xml, recNum, WriteShippingAndCheckName);
            xml.EndAggregate("SelectedVendorTxnDetails");
            MergeVendorsViewModel().SetSelectedVendorTransactionDetails(ToBstr(BufferText(xml)).Get());
        });
}

void LaunchEditVendor(const char* name)
{
    if (!name)
        return;
    Guarded(
        [] {
            LogError("MERGEVENDORS: MergeVendorMgr::LaunchEditVendor - Unable to get data to compare vendor info in "
                     "database");
        },
        [&] {
            CName vendor(FeatureType::Read);
            // The name must be the qualified one and is searched in the whole list. An unknown
            // name ends quietly, with no log entry and no edit form.
            if (!vendor.StringToItem(name, SearchMode::QualifiedName, kWholeList) || !vendor.IsValid())
                return;
            EdListDoEdit(vendor.GetList(), kVendorsView, vendor, nullptr, nullptr, false, 0, 0, nullptr);
        });
}
