// The ribbon of the host's transaction forms: its launch, and what its menus, buttons and drop-downs ask of the host.

#include "platform/interop/FormNavBar.h"
#include "platform/host/AppServicesLib/AppMsg.h"
#include "platform/host/CommandsUiLib/MenuCommand.h"
#include "platform/host/DocumentsLib/DocManScanner.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "src/foundation/Commands.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/NameTable.h"
#include "src/navigation/formnavbar/FormButtons.h"
#include "src/navigation/formnavbar/FrontTransactionForm.h"
#include "tessara/navigation.h"

#include <limits>
#include <optional>

namespace {

// The word before the first semicolon of the launch text is looked up here. A word that is not
// listed gives kind 0, and the bar is launched all the same.
constexpr Named<int> kKinds[] = {
    {"APPPAY", 7},           {"BILL", 9},           {"CHECK", 3},          {"CREDITMEMO", 6},
    {"INVOICE", 4},          {"PURCHASEORDER", 17}, {"SALESORDER", 27},    {"ESTIMATE", 24},
    {"CREDITCARDCHARGE", 1}, {"SALESRECEIPT", 5},   {"GENERALJOURNAL", 8}, {"RECVITEMS", 10},
};

// The scanner is opened at once; every other menu waits for the host's loop.
constexpr LONG kOpensScanner = 0;

// The number goes to the host as the menu id, except that 0 marks the scanner entry, so no real
// menu may be given 0 here. A name that is missing does nothing, whereas the button tables send a
// 0 for it.
constexpr Named<LONG> kMenus[] = {
    {"Duplicate", 197},     {"Delete", 135},
    {"Revert", 121},        {"Void", 329},
    {"Pending", 507},       {"MemTx", 753},
    {"ViewPrint", 217},     {"ViewSend", 1425},
    {"DocCenter", 2607},    {"ScanDoc", kOpensScanner},
    {"TransHistory", 143},  {"GlanceReport", 315},
    {"SaveAsPDF", 1805},    {"FinanceCharge", 421},
    {"FillTimeData", 1025}, {"InsertLine", 353},
    {"DeleteLine", 355},    {"ReCalc", 535},
    {"TransJrnl", 401},     {"CopyLine", 3125},
    {"PasteLine", 3127},
};

// EnterTime and Time both send 450, so a change to one has to be made to the other if they are to
// stay the same command.
constexpr Named<int> kPurchaseButtons[] = {
    {"SelectPO", 345}, {"ReceiveAll", 341}, {"ShowPO", 343}, {"EnterTime", 450}, {"ClearSplits", 390}, {"Time", 450},
};

constexpr int kSetupRecurringPayments = 1503;
// Replaces 1503 for a user for whom UserHasMAS is true. It is not in the table below, so no button
// name leads to it directly.
constexpr int kSetupRecurringPaymentsWithMerchantAccount = 1521;

constexpr Named<int> kPaymentButtons[] = {
    {"AddCreditCard", 1502},
    {"AddEcheck", 1504},
    {"Swipe", 1520},
    {"ScanChecks", 1523},
    {"SetupRecPayments", kSetupRecurringPayments},
    {"AuthCapture", 1514},
    {"PaymentLinks", 1527},
};

constexpr Named<int> kTransactionButtons[] = {
    {"FindCustOrInv", 5656}, {"AutoApplyPayment", 5617}, {"DiscountCredit", 5678},
    {"HideShowList", 2712},  {"BounceCheck", 5739},      {"EnablePayment", 5706},
};

// Runs the menu command for the window that was in front when the user chose it.
class InvRibbonAppMsg final : public AppMsg
{
public:
    // The window is fixed when the message is made. If another window comes to the front before
    // the host handles the message, the command still goes to this one.
    InvRibbonAppMsg(HWND window, LONG menuId) : m_menu{.window = window, .menuId = menuId, .flag = 1, .value = 0} {}

    void ProcessMsg() override { DoMenuCommand(&m_menu); }

private:
    MenuMsgTag m_menu;
};

// A name that is not in the table is sent as 0: the form ignores it.
template <std::size_t Size>
int CommandIdOf(const Named<int> (&table)[Size], const char* name)
{
    // The table's size is deduced from the array, so an entry can be added to a table without a
    // count to keep in step.
    const int* id = FindNamed(table, name);
    return id ? *id : 0;
}

int PaymentCommandIdOf(const char* name)
{
    // UserHasMAS is asked only for the recurring payments button. SetupRecPayments gives 1503 from
    // the table, and 1521 in its place when the answer is true; AddEcheck gives 1504 either way.
    const int id = CommandIdOf(kPaymentButtons, name);
    return id == kSetupRecurringPayments && CreditCardPayment::UserHasMAS() ? kSetupRecurringPaymentsWithMerchantAccount
                                                                            : id;
}

// As strtol reads it, within 32 bits.
std::optional<int> ReadStyleId(const char* text)
{
    const auto value = LeadingNumber(text);
    using Limits = std::numeric_limits<int>;
    // The range is tested before the cast to int, because a wider value would change in the cast.
    // 2147483648 is one above the largest int, so it is refused and does not turn into a negative
    // style.
    if (!value || *value < Limits::min() || *value > Limits::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

void RunStyleUpdate(const char* command, const char* styleId)
{
    Guarded(Silently, [&] {
        // The test is whether a number was read, not whether it is above zero: "0" still runs the
        // command with styleId 0, while text without a number runs nothing.
        if (const auto id = ReadStyleId(styleId))
        {
            CArguments arguments;
            arguments.PutInt("styleId", *id);
            ExecuteCommand(CCommandAndArgs(command, arguments));
        }
    });
}

} // namespace

// The text is a kind and a remainder with a semicolon between them. "INVOICE;abc" launches kind 4
// with "abc" as the remainder. Only the first semicolon splits, so later ones stay in the
// remainder. "INVOICE" alone is kind 4 too, with a single space as its remainder.
TESSARA_EXPORT HWND LaunchMorvFormNavBarFormControl(HWND parent, int x, int y, int width, int height, const char* text)
{
    const TextView whole(text);
    const std::size_t separator = whole.find(';');
    // A semicolon in first place does not split: ";abc" is looked up whole, matches no kind and
    // launches as kind 0.
    const bool split = separator != TextView::npos && separator > 0;
    // Copied into a string because a part of the text has no terminator of its own, and the lookup
    // below takes a C string.
    const std::string word(split ? whole.substr(0, separator) : std::string_view(whole));
    const std::string rest(split ? whole.substr(separator + 1) : std::string_view(" "));

    const int* found = FindNamed(kKinds, word.c_str());
    const int kind = found ? *found : 0;
    Util::TString context;
    Util::TString buttons;
    // A kind without a context name leaves the buttons text empty; the launch goes ahead with it.
    if (GetButtonContextName(kind, context))
        GetIpdData(context, buttons);
    // Both converted strings are temporaries that last until the launch call returns.
    return MorvFormNavBarControl::LaunchMorvFormNavBarControl(parent, x, y, width, height, kind, ToBstr(rest).Get(),
                                                              ToBstr(buttons).Get());
}

TESSARA_EXPORT HWND LaunchApprovalTabFormControl(HWND parent, int x, int y, int width, int height, const char* text)
{
    return MorvFormNavBarControl::LaunchApprovalTabControl(parent, x, y, width, height, ToBstr(text).Get());
}

TESSARA_EXPORT void ExecuteMorvNavBarCommand(const char* command)
{
    RunCommandText(command, ExecuteCommandInCurrentContext);
}

TESSARA_EXPORT void OnExecuteMorvCommandMorvFormNavBar(const char* command)
{
    ExecuteMorvNavBarCommand(command);
}

TESSARA_EXPORT void OnExecuteMorvCommandMorvMoneyBar(const char* command)
{
    ExecuteMorvNavBarCommand(command);
}

// Takes the same command text as the direct entries above, but hands RunCommandText the delayed
// runner.
TESSARA_EXPORT void OnExecuteDelayedMorvCommandMorvFormNavBar(const char* command)
{
    RunCommandText(command, ExecuteCommandInCurrentContextDelayed);
}

TESSARA_EXPORT void OnExecuteMenuAppMsgMorvFormNavBar(const char* menuName)
{
    const LONG* menuId = FindNamed(kMenus, menuName);
    if (!menuId)
        return;
    // The scanner has to be dealt with before the post below, which would otherwise send its 0 as
    // a menu id.
    if (*menuId == kOpensScanner)
        return DocManScanner::Display(true, false);
    // A message that cannot be made is not posted, and nobody is told.
    Guarded(Silently, [&] { PostAppMsg<InvRibbonAppMsg>(WMFrontWindow(), *menuId); });
}

TESSARA_EXPORT void HandlePTxnBtn(const char* buttonName)
{
    const FrontTransactionForm front;
    // The purchase buttons go to the sub-form, not to the form. With no transaction form in front,
    // or a form without a sub-form, the click does nothing. The sub-form is asked for only once
    // the form is known to exist.
    if (CTransactionSubForm* subForm = front.form ? CStack::GetTransactionSubForm(front.form) : nullptr)
        subForm->DoCommand(CommandIdOf(kPurchaseButtons, buttonName), 0, 0, nullptr);
}

TESSARA_EXPORT void HandlePaymentToolBarBtn(const char* buttonName)
{
    // Uses the same names as the sales tool bar, but the command goes to the form's own command
    // handler, which is reached by reference and so needs no null test.
    if (const FrontTransactionForm front; front.form)
        front.form->CommandHandler().OnCommand(PaymentCommandIdOf(buttonName), 0, 0, nullptr);
}

TESSARA_EXPORT void HandleSalesToolBarBtn(const char* buttonName)
{
    const FrontTransactionForm front;
    // A form may have no toolbar handler; the button then does nothing. The merchant account
    // replacement applies here as well.
    if (CFormCommandHandler* toolbar = front.form ? front.form->GetToolbarCommandHandler() : nullptr)
        toolbar->OnCommand(PaymentCommandIdOf(buttonName), 0, 0, nullptr);
}

TESSARA_EXPORT void HandleTxnBtn(const char* buttonName)
{
    if (const FrontTransactionForm front; front.form)
    {
        // Only this button entry calls FormMgrExit, and it does so before the command is sent.
        // Keep that order: the command is meant for the form as the exit leaves it.
        FormMgrExit(front.manager, true);
        front.form->DoCommand(CommandIdOf(kTransactionButtons, buttonName), 0, 0, nullptr);
    }
}

// This and the two entries below differ only in the command they name. The style id comes as text
// and is checked in RunStyleUpdate, so a bad id ends there for all three.
TESSARA_EXPORT void OnExecuteDropDownMenuBillPmtCCPropertyChanged(const char* styleId)
{
    RunStyleUpdate("morvw:BillPmtCCStyleUpdate", styleId);
}

TESSARA_EXPORT void OnExecuteDropDownMenuBillPmtCheckPropertyChanged(const char* styleId)
{
    RunStyleUpdate("morvw:BillPmtCheckStyleUpdate", styleId);
}

TESSARA_EXPORT void OnExecuteDropDownMenuPaymntRcptPropertyChanged(const char* styleId)
{
    RunStyleUpdate("morvw:PayRcptStyleUpdate", styleId);
}

void MorvFormNavBarMgr::InitViewModelEvents(LONG value)
{
    // The wrapper is a temporary, built from the value and destroyed at the end of this statement;
    // nothing here keeps it.
    MorvFormNavBarViewModelEventWrapper{value};
}

void MorvFormNavBarMgr::MorvFormNavBarSetPosition() {}
