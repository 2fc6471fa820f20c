// A packed sales order goes to the shipping product: launched by a host command with the order's containers, its
// methods and properties passed through, and the shipment it reports written back as a shipping record with a line a
// package. The order's label is printed by the host.

#include "platform/interop/ShippingManager.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/FeatureServicesLib/EmailingTechnique.h"
#include "platform/host/FormsLib/ShippingLabel.h"
#include "platform/host/InventoryMovesLib/SalesOrderStatus.h"
#include "platform/host/InventoryMovesLib/ShippingInfo.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/windows/CodePage.h"
#include "platform/windows/Variant.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Log.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Transactions.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/inventory.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

using boost::property_tree::ptree;

namespace {

constexpr const char* kForwarderFailed = "Exception occurred in ShippingMgrBridge::%s";
// More packages than this in one write-back are not believed: the rest are left out.
constexpr int kMostPackages = 1000;

OpenedTransaction<> OpenSalesOrder(int salesOrder)
{
    return OpenedTransaction<>(
        CSalesOrderStatus().OpenTransaction(static_cast<ULONG>(salesOrder), TViewType::SalesOrder));
}

// Makes the managed object for one call; what it throws is logged under the export's name, and gives `failure`.
template <class Result, class Call>
Result Forward(const char* exportName, Result failure, const Call& call)
{
    return Guarded(
        failure, [exportName] { LogError(kForwarderFailed, exportName); },
        [&] {
            // Built inside the guarded call, so a throw from its constructor also ends as
            // `failure`. Each call makes a new one, so this object carries no state from one
            // export to the next.
            ShippingMgrInterop interop;
            return call(interop);
        });
}

// Cut to the field, as the host's records hold it.
template <std::size_t Size>
void PutCut(char (&field)[Size], TextView text)
{
    // Size is deduced from the array, so the limit cannot differ from the field and a bare pointer
    // does not compile.
    TruncateToBuffer(text, field, Size);
}

class WriteBack
{
public:
    explicit WriteBack(const char* text) : m_command(Util::TString(), Util::TString(text ? text : "")) {}

    Util::TString Text(const char* key) const
    {
        Util::TString value;
        m_command.Args().GetString(key, value);
        return value;
    }

    // No value both for an absent key and for a text without a number, so that each caller picks
    // its own default: -1 for the site, 0 for the package count, a refusal for the order.
    std::optional<std::int64_t> Number(const char* key) const
    {
        Util::TString value;
        return m_command.Args().GetString(key, value) ? LeadingNumber(value) : std::nullopt;
    }

private:
    CCommandAndArgs m_command;
};

// The first item of each container, in order; stops at the first that cannot be read, keeping those before it.
std::vector<std::int32_t> ContainerIds(const Util::TString& json)
{
    // Declared outside the guarded call, so that the ids read before a throw are still returned.
    std::vector<std::int32_t> ids;
    Guarded([] { LogError("parseJsonOfContainersToBeShipped: Error while parsing the JSON string"); },
            [&] {
                const ptree containers = ReadJson(json);
                for (const auto& [key, container] : containers)
                {
                    const auto id = container.get<std::int32_t>("id");
                    // The sizes are only checked here, not kept. A missing one or one of 22
                    // characters throws and ends the reading: if that is the third container, two
                    // ids come back.
                    for (const char* size : {"weight", "height", "width", "length"})
                        if (container.get<std::string>(size).size() > 21)
                            throw std::length_error("a container's size does not fit its field");
                    ids.push_back(id);
                }
            });
    return ids;
}

// Year, month and day of the date, then a time of zeros: "20240305000000.000". A date that does not parse is today's.
void convertShipDateToDBTimestampFormat_shipengine(std::string shipDate, std::string& out)
{
    Guarded(
        [] { LogError("convertShipDateToDBTimestampFormat: Exception while ship date format parsing."); },
        [&] {
            const std::wstring wide = WideFromAnsi(shipDate);
            DATE parsed = 0;
            int year = 0;
            unsigned month = 0;
            unsigned day = 0;
            // Read by the user's locale: 03/05/2024 is 5 March or 3 May according to its date
            // order. A negative result is a failure.
            if (VarDateFromStr(wide.c_str(), LOCALE_USER_DEFAULT, VAR_DATEVALUEONLY, &parsed) >= 0)
            {
                using namespace std::chrono;
                // An automation date counts days from 30 December 1899, so 45356 is 5 March 2024;
                // the cast drops any fraction of a day.
                const year_month_day date{sys_days(1899y / December / 30) + days(static_cast<int>(parsed))};
                year = static_cast<int>(date.year());
                month = static_cast<unsigned>(date.month());
                day = static_cast<unsigned>(date.day());
            }
            else
            {
                LogInfo(
                    "Failed to parse the ship date sent from shiprush. Hence using the local datetime for ship date.");
                const DateType32 today = GetSystemDate();
                year = today.GetFullYear();
                month = static_cast<unsigned>(today.GetMonth());
                day = static_cast<unsigned>(today.GetDay());
            }
            char text[32];
            std::snprintf(text, sizeof text, "%d%02u%02u000000.000", year, month, day);
            out = text;
        });
}

} // namespace

// Gathers the arguments, tracks the launch, passes the arguments to the open order and only then
// runs the host command. The tracking comes before the order is tested, so a launch is tracked
// even when the order cannot be opened.
void InvokeShippingManager(const char* carrier, int salesOrder, int site, const char* containerJson)
{
    const OpenedTransaction<> order = OpenSalesOrder(salesOrder);
    const char* const carrierText = carrier ? carrier : "";
    CArguments arguments;
    arguments.PutString("Carrier", Formatted("%s", carrierText));
    arguments.PutString("FromSOFW", "Y");
    arguments.PutString("ContainerJSON", containerJson ? containerJson : "");
    arguments.PutInt("SiteId", site);
    arguments.PutLong("RecNum", salesOrder);
    Util::TString fromWorksheet;
    // The flag was put in just above and is read back here. The tracking has its own silent guard,
    // as a failure there must not stop the launch.
    if (arguments.GetString("FromSOFW", fromWorksheet) && EqualsExactly(fromWorksheet, "Y"))
        Guarded(Silently, [&] {
            TrackUsageEvent(kGeneralUsageEvent, "SHIPPING_MANAGER", "LAUNCH", "FromSOFW",
                            Formatted("Shipping Manager Launch: Carrier = %s", carrierText));
        });
    if (!order)
        return;
    order->SetShippingDetails(arguments, false);
    // The command is built from the arguments as they stand after SetShippingDetails, so the two
    // calls keep this order. `order` is a local and is still held while the command is executed.
    ExecuteCommandInCurrentContext(CCommandAndArgs("morvw:launch_shiprush", arguments));
}

// Works as InvokeShippingManager does, for another command: no carrier, no site, no usage event,
// and SetShippingDetails gets true. An absent or empty container text leaves ContainerJSON out
// here, where the other sends it empty.
void InvokeShippingMgrAuctane(int salesOrder, char* containerJson)
{
    const OpenedTransaction<> order = OpenSalesOrder(salesOrder);
    CArguments arguments;
    arguments.PutLong("RecNum", salesOrder);
    arguments.PutString("Launch", "PurchaseLabel");
    if (containerJson && *containerJson)
        arguments.PutString("ContainerJSON", containerJson);
    if (!order)
        return;
    order->SetShippingDetails(arguments, true);
    ExecuteCommandInCurrentContext(CCommandAndArgs("morvw:launch_shipping_manager", arguments));
}

// Builds the whole record first and saves it in one call at the end, so a throw while building it
// is logged and nothing is saved. Only a usable recNum is required; the other arguments may be
// missing.
void WriteToDBSOFW(char* argumentText)
{
    Guarded([] { LogError(kForwarderFailed, "WriteToDBSOFW"); },
            [&] {
                const WriteBack arguments(argumentText);
                const auto recNum = arguments.Number("recNum");
                // Checked in 64 bits before it is narrowed: 2147483648 is refused here, where the
                // cast would make it negative. 0 passes.
                if (!recNum || *recNum < 0 || *recNum > std::numeric_limits<std::int32_t>::max())
                {
                    LogError("WriteToDBSOFW: the shipment names no sales order; nothing is saved.");
                    return;
                }
                ShippingInfoRecord record;
                record.transaction = static_cast<std::int32_t>(*recNum);
                record.siteId = static_cast<std::int32_t>(arguments.Number("SiteId").value_or(-1));
                PutCut(record.carrierServiceName, arguments.Text("ServiceType"));
                PutCut(record.carrierName, arguments.Text("Carrier"));
                PutCut(record.totalShippingCost, arguments.Text("rate"));
                std::string date;
                convertShipDateToDBTimestampFormat_shipengine(arguments.Text("ShipDate").c_str(), date);
                PutCut(record.modifiedDate, date.c_str());
                std::vector<std::int32_t> containers;
                // An empty text is not parsed, which would only log an error; without ids the
                // lines below get container -1.
                if (const Util::TString json = arguments.Text("ContainerJSON"); !json.IsEmpty())
                    containers = ContainerIds(json);
                // Clamped in 64 bits, before the cast to an unsigned size: -3 becomes 0 instead of
                // a huge count, and 5000 becomes 1000.
                const auto packages =
                    std::clamp<std::int64_t>(arguments.Number("PackageCount").value_or(0), 0, kMostPackages);
                // Packages count from 1 in the keys and from 0 in the ids: package 2 reads
                // "tracking2" and containers[1]. With three packages and two ids the third line
                // gets -1.
                for (std::size_t package = 1; package <= static_cast<std::size_t>(packages); ++package)
                {
                    ShippingLineRecord& line = record.lines.emplace_back();
                    PutCut(line.trackingId, arguments.Text(Formatted("tracking%d", static_cast<int>(package)).c_str()));
                    line.containerId = package <= containers.size() ? containers[package - 1] : -1;
                }
                if (ShippingInfoMgr* shipping = ShippingInfoMgr::GetInstance())
                    shipping->SaveShippingInfo(record);
            });
}

// True once the label has been handed to the host. False, with nothing printed, when the order
// cannot be opened, no label can be allocated or the address is blank.
bool PrintShippingLabel(int salesOrder)
{
    const OpenedTransaction<> order = OpenSalesOrder(salesOrder);
    if (!order)
        return false;
    // Owner gives the label back through FreeLabelEdit on each return below, also the early one
    // for a blank address.
    const Owner<LabelEdit*, FreeLabelEdit> label(AllocLabelEdit());
    if (!label)
        return false;
    bool printable = false;
    for (int line = 0; line < LabelEdit::kLines; ++line)
    {
        const Util::TString address = order->GetShipToAddressLine(line);
        PutCut(label->lines[line], address);
        // A line is blank if its leading spaces are its whole length: "   " is 3 of 3, " A" is 1
        // of 2. The cut text is tested, as that is what goes on the label, and one line that is
        // not blank is enough.
        printable = printable || std::strspn(label->lines[line], " ") != std::strlen(label->lines[line]);
    }
    if (!printable)
        return false;
    DoShippingLabel(label.Get());
    return true;
}

// As in the forwarders below, the interop's own result is passed on unchanged and a throw gives
// -1, so a caller cannot tell the two apart if the interop itself answers -1.
int LoadShipRushBridge(char* configuration)
{
    return Forward("LoadShipRushBridge", -1,
                   [&](ShippingMgrInterop& i) { return i.LoadShipRushInterop(configuration); });
}

int UnloadShipRushBridge()
{
    return Forward("UnloadShipRushBridge", -1, [](ShippingMgrInterop& i) { return i.UnloadShipRushInterop(); });
}

int ExecuteShipRushMethodBridge(char* method)
{
    return Forward("ExecuteShipRushMethodBridge", -1,
                   [&](ShippingMgrInterop& i) { return i.ExecuteShipRushMethodInterop(method); });
}

int GetShipRushPropertyBridge(char* name, char* value, int size)
{
    return Forward("GetShipRushPropertyBridge", -1,
                   [&](ShippingMgrInterop& i) { return i.GetShipRushPropertyInterop(name, value, size); });
}

int SetShipRushPropertyBridge(char* name, char* value)
{
    return Forward("SetShipRushPropertyBridge", -1,
                   [&](ShippingMgrInterop& i) { return i.SetShipRushPropertyInterop(name, value); });
}

int SetShipRushParamBridge(unsigned int parameter, char* value)
{
    return Forward("SetShipRushParamBridge", -1,
                   [&](ShippingMgrInterop& i) { return i.SetShipRushParamInterop(parameter, value); });
}

int IsShipRushConfiguredBridge(unsigned int first, unsigned int second)
{
    return Forward("IsShipRushConfiguredBridge", -1,
                   [&](ShippingMgrInterop& i) { return i.IsShipRushConfiguredInterop(first, second); });
}

int GetLastShipRushErrorBridge(char* error, int size)
{
    return Forward("GetLastShipRushErrorBridge", -1,
                   [&](ShippingMgrInterop& i) { return i.GetLastShipRushErrorInterop(error, size); });
}

int SetRaiseExceptionsBridge(unsigned int raise)
{
    return Forward("SetRaiseExceptionsBridge", -1,
                   [&](ShippingMgrInterop& i) { return i.SetRaiseExceptionsInterop(raise); });
}

// Forward needs a result type, so the lambda returns a true that is not used; a throw is only
// logged.
void ShowUnableToConnectMessageBridge()
{
    Forward("ShowUnableToConnectMessageBridge", true, [](ShippingMgrInterop& i) {
        i.ShowUnableToConnectMessageInterop();
        return true;
    });
}

// Outlook is taken to be there unless the host's mail client says it is absent (4) or not set up (5).
int isOutlookAvailableAndConfigured()
{
    // A throw counts as not available and gives 0, while an unknown client number gives 1.
    return Guarded(
        0, [] { LogError(kForwarderFailed, "isOutlookAvailableAndConfigured"); },
        [] {
            const int client = GetMAPIClient(false);
            return client == 4 || client == 5 ? 0 : 1;
        });
}
