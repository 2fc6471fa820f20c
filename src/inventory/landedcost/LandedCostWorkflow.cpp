// The landed-cost workflow: the host starts it from its menu or from a bill form's button; the bridge checks the
// bill form, runs the calculation window (which calls back into the exports before its command returns) and hands
// the calculation the user applied to the bill form, opening the right bill first when needed.

#include "platform/host/AppServicesLib/ApplicationCDS.h"
#include "platform/host/CommandsUiLib/CArguments.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/CommandsUiLib/WindowManager.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/ListsLib/CCurrency.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/TxnFormsLib/LandedCost.h"
#include "platform/host/UtilitiesLib/ReDirectFile.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/foundation/transactions/WarehouseTransactionUtil.h"
#include "src/inventory/common/UsageText.h"
#include "src/inventory/landedcost/LandedCostDataMgr.h"
#include "src/inventory/landedcost/LandedCostJson.h"
#include "tessara/inventory.h"

#include <string>

using namespace LandedCost;

namespace {

// Both values carry the calculation window's answer: SetAppliedLandedCost and
// SetUpdatedlandedCostJSON fill them while the command in HandleLandedCostBtn is still running,
// and LaunchLandedCostWorkFlow reads them once it returns. They are cleared together there, so
// that an applied result is handed over only once.
bool gLandedCostApplied = false;
std::string gUpdatedLandedCostJson;

constexpr int kLandedCostMessage = 12100;
constexpr int kClosedPeriodMessage = 12500;
constexpr int kDeclined = 1;
constexpr int kClosedPeriodReason = 5;
constexpr std::size_t kHomeCurrencyBlock = 17;

constexpr const char* kCalculateTitle = "Calculate landed cost";
constexpr const char* kUnsavedChanges =
    "This transaction contains unsaved changes. Save or revert the transaction before calculating landed cost.";

// "You can’t ...", with the typographic apostrophe of the system code page.
constexpr const char* kAdjustedText = "You can\x92t perform this action as this bill has landed cost adjustments.";

std::string ClosedPeriodWarning()
{
    const std::string gap(7, '\t');
    return "<b>Morvane lets you do this, but it's not a good idea.<br><br>" + gap +
           "This transaction is in a closed period.</b><br>Note the following before you proceed:" + gap +
           "<li><font color=\"red\">Calculated landed cost will modify the average cost of the items.</font></li>" +
           gap + " " + "<li><font color=\"red\">No changes will be made to this transaction.</font></li>" + gap + " " +
           "<li><font color=\"red\">Calculated landed cost can't be reversed.</font></li>" + gap +
           "<p align=\"left\">We recommed you to contact your accountant before you proceed.<br><br>" + gap +
           "Are you sure you want to calculate landed cost?</p>";
}

int ShowMessage(MessageIcon icon, MessageButtons buttons, int id, const char* title, const char* text)
{
    MessageContextContainer context(0, Util::SourceContext());
    return context.MorvMSG_MessageO(GetMorvWinInstance(), nullptr, icon, buttons, id, kMessageTitleAndText, title, text,
                                    kMessageEnd);
}

// The form in front and its transaction; either may be null.
struct FrontBill
{
    CTransactionForm* form = nullptr;
    CTransaction* bill = nullptr;
};

// The bill is reached only through the form, so a bill that is not null means a form that is not
// null. Callers such as HandleLandedCostUnApplyBtn test the bill alone and then use the form.
FrontBill OfWindow(HWND window)
{
    FrontBill front;
    front.form = ObjectOf<CTransactionForm>(RecordOf(window));
    front.bill = front.form ? front.form->GetTransaction() : nullptr;
    return front;
}

FrontBill TheFrontBill()
{
    return OfWindow(WMFrontWindow());
}

void SendUsage(const char* action, const char* accessPoint)
{
    TrackUsageEvent(kGeneralUsageEvent, "LANDEDCOST", action, accessPoint, "");
}

CCommandAndArgs BillCommand(const std::string& key, const std::string& value)
{
    CCommandAndArgs command("morvw:bill");
    command.Args().PutString(key.c_str(), value.c_str());
    return command;
}

// A line that the host does not give is not counted.
int InventoryLineCount(CTransaction& bill)
{
    int count = 0;
    for (int index = 0; index < bill.GetLineCount(); ++index)
        if (const CTarget* line = bill.GetLine(index); line && line->GetItem().IsInventoryOrAssembly())
            ++count;
    return count;
}

// The form's current field is checked first; a field that refuses what was typed counts as no change.
bool HasUnsavedChanges(FormWinTag* record, CTransactionForm& form)
{
    return FormMgrValidateCurObj(FormWinGetMgrHandle(record), 1, 1) && form.HasUnsavedChanges();
}

// Runs the calculation window; true once it has run to its end.
bool HandleLandedCostBtn(const std::string& commandText)
{
    CCommandAndArgs command(commandText.c_str());
    command.Args().PutString("pluginid", "LandedCost");
    command.Args().PutString("plugincontext", "CalculateLandedCost");

    short formId = 0;
    short instance = 0;
    TViewToForm(TViewType::Bill, formId, instance);
    const HWND window = FindOurWindow(kFormWindows, formId, instance);
    // With no bill window open there is nothing to check or lock, so the command runs at once and
    // reports the menu as its access point.
    if (!window)
    {
        SendUsage("LANDED_COST_PLUGIN_LAUNCHED", "MENU");
        ExecuteCommandInCurrentContext(command);
        return true;
    }
    FormWinTag* const record = RecordOf(window);
    if (!record)
        return false;
    const FrontBill open = OfWindow(window);
    if (!open.form || !open.bill)
    {
        LogError("LandedCostBridge : Transaction is NULL while trying to invoke landed cost wizard.");
        return false;
    }
    const bool unsaved = HasUnsavedChanges(record, *open.form);

    // From the menu, the open bill matters only for its unsaved changes. The checks for inventory
    // lines, adjustments and the closed period, and the edit lock, belong to the route from the
    // form's button.
    if (gLaunchedFromMenu)
    {
        if (unsaved)
        {
            ExecuteCommand(CCommandAndArgs("morvw:bill"));
            ShowMessage(MessageIcon::Caution, MessageButtons::Ok, kLandedCostMessage, kCalculateTitle, kUnsavedChanges);
            return false;
        }
        SendUsage("LANDED_COST_PLUGIN_LAUNCHED", "MENU");
        ExecuteCommandInCurrentContext(command);
        return true;
    }

    if (unsaved)
    {
        ShowMessage(MessageIcon::Caution, MessageButtons::Ok, kLandedCostMessage, kCalculateTitle, kUnsavedChanges);
        return false;
    }
    // A bill of five lines, one of them null and two with inventory or assembly items, counts 2
    // and passes; a bill with no such items counts 0 and stops here.
    if (InventoryLineCount(*open.bill) < 1)
    {
        ShowMessage(MessageIcon::Warning, MessageButtons::Ok, kLandedCostMessage, kCalculateTitle,
                    "Add an inventory or assembly item to calculate landed cost.");
        return false;
    }
    if (CLandedCostUtil::IsLandedCostCalculatedForCAP(open.bill))
    {
        ShowMessage(MessageIcon::Caution, MessageButtons::Ok, kLandedCostMessage, "Landed cost adjustments",
                    kAdjustedText);
        return false;
    }
    const PrefsTag& prefs = RequirePreferences();
    const DateType32 closing = prefs.GetCurrentClosingDate();
    bool closedPeriod = false;
    // Asks only when the bill falls on or before the closing date and today is already past it.
    // With a closing date of 31 March, a bill of 31 March handled on 2 April is asked about; a
    // bill of 1 April is not, nor is any bill while today is still 31 March.
    if (DateCompare(open.bill->GetDate(), closing) <= 0 && DateCompare(GetSystemDate(), closing) > 0)
    {
        if (ShowMessage(MessageIcon::Warning, MessageButtons::YesNo, kClosedPeriodMessage, kCalculateTitle,
                        ClosedPeriodWarning().c_str()) == kDeclined)
            return false;
        // Two consents are needed: the warning first, then the form's own confirmation, which is
        // told whether a closing-date password is set. A negative result ends the launch before
        // the edit lock is asked for.
        if (open.form->ConfirmClosedPeriodChange(kClosedPeriodReason, !prefs.GetClosingDatePassword().IsEmpty()) < 0)
            return false;
        closedPeriod = true;
    }
    // Written for either outcome, so that false replaces a true left by an earlier launch, and
    // before the command runs, because the window calls back while it is open.
    LandedCostDataMgr::GetInstance().SetClosedPeriodBill(closedPeriod);
    const bool interactive = true;
    // The last step that can refuse. It comes after all the questions, so that a user who backs
    // out leaves no edit lock behind; once it succeeds, LaunchLandedCostWorkFlow has to give the
    // lock up if nothing is applied.
    if (!open.form->OpenTransactionForChange(&interactive))
        return false;
    SendUsage("LANDED_COST_PLUGIN_LAUNCHED", "BILL_FORM");
    ExecuteCommandInCurrentContext(command);
    return true;
}

// Hands the calculation to the bill form, opening the bill it names when another one is in front. False when it
// could not be handed over.
bool InvokeBillWindow(const std::string& calculation)
{
    return Guarded("LandedCostBridge : Error Updating the Bill form with LandedCost calculations.", [&] {
        const ptree tree = ReadJson(calculation);
        const ptree& items = tree.get_child("inventoryItems");
        // Only the first item is asked for the bill's number, so the whole calculation is taken to
        // be for one bill. An empty list, or an item without recNum, gives an empty text;
        // std::stoi then throws and nothing reaches the form.
        const std::string billText = items.empty() ? "" : items.front().second.get<std::string>("recNum", "");
        const int current = GetCurrentLCBillId();
        const int bill = std::stoi(billText);
        // After a menu launch the current id is 0, so a calculation for bill 57 opens bill 57
        // first. After a launch from the form of bill 57 the ids match, and opening and locking
        // are skipped because HandleLandedCostBtn has already taken the lock.
        if (current != bill)
        {
            ExecuteCommandInCurrentContext(BillCommand("MasterRecordNumber", billText));
            const bool interactive = true;
            // Must follow the command: looked up earlier, this would be the form that was in front
            // before the bill was opened.
            const FrontBill front = TheFrontBill();
            if (!front.form || !front.form->OpenTransactionForChange(&interactive))
                LogError("LandedCostBridge : Failed to get the edit lock on bill.");
        }
        SendUsage("LANDED_COST_APPLIED", "LANDEDCOST_PLUGIN");
        ExecuteCommandInCurrentContext(BillCommand("BillParams", calculation));
    });
}

} // namespace

void LaunchLandedCostWorkFlow(bool launchedFromMenu)
{
    Guarded("LandedCostBridge : Unable to run the landed cost workflow.", [&] {
        // Set before anything else runs, because HandleLandedCostBtn, IsPopulateInventoryBill and
        // GetCurrentLCBillId all choose by it. It keeps its value after the launch, so later calls
        // still answer for the latest one.
        gLaunchedFromMenu = launchedFromMenu;
        TrackLandedCostRelatedActivities(launchedFromMenu ? "EVENT = LaunchLandedCost, Access = Menu"
                                                          : "EVENT = LaunchLandedCost, Access = IconButton");
        CLandedCostLauncher* const launcher = CLandedCostLauncher::getInstance();
        const std::string commandText = launcher->GetCalculateLandedCostMorvCmd().c_str();
        if (IsLandedCostAccountConfigured())
        {
            Util::TString reason;
            if (!launcher->CanLaunchLandedCostWizard(reason) || !HandleLandedCostBtn(commandText))
                return;
            // The bill form's apply ends with the edit lock taken for the window; when nothing reaches the form, the
            // lock is given up here.
            const bool applied = gLandedCostApplied && InvokeBillWindow(std::string(gUpdatedLandedCostJson));
            // InvokeBillWindow works on its own copy of the text, and the clearing follows whether
            // or not it succeeded, so a calculation that failed to reach the form is not handed
            // over by the next launch.
            if (gLandedCostApplied)
            {
                gLandedCostApplied = false;
                gUpdatedLandedCostJson.clear();
            }
            // Holds for a cancelled window and for a failed hand-over alike. A menu launch is left
            // out because HandleLandedCostBtn takes no lock on that route.
            if (!applied && !launchedFromMenu)
                ReleaseLandedCostLock();
            return;
        }
        if (launcher->IsPrimaryInstance(true))
        {
            ShowMessage(MessageIcon::Warning, MessageButtons::Ok, kLandedCostMessage, "Set up landed cost",
                        "You'll need to complete a one time set up to calculate landed cost.<br> For set up, go to "
                        "<b>Preferences > Inventory > Landed Cost</b>.");
            TrackLandedCostRelatedActivities("EVENT = LaunchLandedCost, Status = Failure, Reason = NoAccountCreated");
        }
    });
}

bool IsPopulateInventoryBill()
{
    return !gLaunchedFromMenu;
}

int GetCurrentLCBillId()
{
    // Three kinds of answer: 0 after a menu launch, whatever form is in front; -1 with no
    // transaction in front or on a failure; otherwise the record number of the transaction in
    // front.
    if (gLaunchedFromMenu)
        return 0;
    return Guarded(-1, "LandedCostBridge : There is no open bill form", [] {
        const FrontBill front = TheFrontBill();
        if (!front.bill)
        {
            LogError("LandedCostBridge : There is no open bill form");
            return -1;
        }
        return static_cast<int>(front.bill->GetRecNum());
    });
}

// Null tells of a failure in the bridge; a lock that is not granted is a normal answer, with its
// status and holder in the text.
char* AcquireLandedCostLock(unsigned int bill)
{
    return Guarded<char*>(nullptr, "LandedCostBridge : Unable to lock the bill", [&] {
        ULONG status = 0;
        Util::TString holder;
        CWarehouseTransactionUtil::GetInstance().LockTransaction(bill, TViewType::Bill, status, holder);
        ptree info;
        AppendText(info, "lockedStatus", std::to_string(status));
        AppendText(info, "lockedUser", status == LockReturnInfoType::kGranted ? "" : holder.c_str());
        return LocalCopy(JsonText("lockedInfo", std::move(info)));
    });
}

int ReleaseLockAndRemoveFromCache(unsigned int bill)
{
    return Guarded(CWarehouseTransactionUtil::kFailed, "LandedCostBridge : Unable to release the bill", [&] {
        return CWarehouseTransactionUtil::GetInstance().ReleaseTransactionLock(bill, TViewType::Bill);
    });
}

int ReleaseLandedCostLock()
{
    return Guarded(0, "LandedCostBridge : Unable to release the bill's lock", [] {
        const FrontBill front = TheFrontBill();
        // Acts on the transaction in front, not on a given number as ReleaseLockAndRemoveFromCache
        // does. One without a write lock is left alone and gives 0, where a release gives 1.
        if (!front.bill || !front.bill->IsWriteLocked())
            return 0;
        front.bill->ReleaseWriteLock();
        return 1;
    });
}

void SetAppliedLandedCost(bool applied)
{
    gLandedCostApplied = applied;
}

bool IsAppliedLandedCost()
{
    return gLandedCostApplied;
}

void SetUpdatedlandedCostJSON(const char* json)
{
    // A null leaves the earlier text in place; an empty string replaces it.
    if (json)
        gUpdatedLandedCostJson = json;
}

char* GetUpdatedlandedCostJSON()
{
    return LocalCopy(gUpdatedLandedCostJson);
}

bool IsCAPBill(unsigned int bill)
{
    return LandedCostDataMgr::GetInstance().IsClosedPeriodBill(bill);
}

void HandleLandedCostUnApplyBtn()
{
    Guarded("LandedCostBridge : Unable to un-apply landed cost.", [] {
        const FrontBill front = TheFrontBill();
        // The window in front can be another kind of transaction form, so the view type is checked
        // as well as the record number; anything but a bill with a number is passed over in
        // silence.
        if (!front.bill || front.bill->GetRecNum() == 0 || front.bill->GetViewType() != TViewType::Bill)
            return;
        if (CLandedCostUtil::UnApplyLandedCost(front.bill) < 0)
            LogError("Not able to un-apply landed cost on the native bill form.");
        // Follows the un-applying, so that the form's lines are worked out from the bill as it now
        // stands. It runs even after a logged failure.
        if (CTransactionSubForm* lines = CStack::GetTransactionSubForm(front.form))
            lines->RecalculateBill();
    });
}

void HandlePrintWithoutLandedCost()
{
    Guarded("LandedCostBridge : Unable to print the bill.", [] {
        const FrontBill front = TheFrontBill();
        if (!front.bill || front.bill->GetRecNum() == 0 || front.bill->GetViewType() != TViewType::Bill)
            return;
        if (auto* const billForm = dynamic_cast<CBillStack*>(front.form))
            billForm->PrintWithoutLandedCost();
    });
}

void TrackLandedCostRelatedActivities(const char* event)
{
    TrackInventoryUsage("TRACK=LandedCost, TIME=%s, ISADMIN=%s,%s", event);
}

char* GetHomeCurrency()
{
    return Guarded<char*>(nullptr, "LandedCostBridge : Unable to read the home currency", [] {
        CCurrency home;
        RequirePreferences().GetHomeCurrency(home);
        auto* const block = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, kHomeCurrencyBlock));
        // Three outcomes: a code cut to fit the block, an empty string when the currency is not
        // valid, since the block starts zeroed, and null when the allocation or the reading fails.
        // The caller owns the block, which comes from LocalAlloc.
        if (block && home.IsValid())
            TruncateToBuffer(home.GetCode(), block, kHomeCurrencyBlock);
        return block;
    });
}

bool IsMultiCurrencyEnabled()
{
    // Missing preferences count as multi-currency switched off.
    const PrefsTag* const prefs = GetPreferences();
    return prefs && prefs->GetUseMultiCurrency();
}

void GetWindowSize(unsigned int* requested, unsigned int* result, bool vertical)
{
    RECT rect{};
    if (!requested || !result || !GetWindowRect(GetMorvClientWind(), &rect))
        return;
    const LONG extent = vertical ? rect.bottom - rect.top : rect.right - rect.left;
    const LONG edge = vertical ? rect.bottom : rect.right;
    const LONG wanted = static_cast<LONG>(*requested);
    // The result is written only when both the window's extent and its far edge fall short of the
    // request. A window from 100 to 900 asked for 1000 has extent 800 and edge 900, so it gets
    // 802; asked for 850, its edge is not below the request and the result keeps the caller's
    // value, which must therefore be set beforehand.
    if (extent < wanted && edge < wanted)
        *result = static_cast<unsigned int>(extent + 2);
}

char* GetNativeBridgeDllPath()
{
    return Guarded<char*>(nullptr, "LandedCostBridge : Unable to find the program's folder", [] {
        return LocalCopy(
            Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::BaseDirectory::Program));
    });
}
