// The chrome of an invoice form: the pane of invoices beside it follows a new invoice, and the form's ribbon prints,
// voids and goes full screen.

#include "platform/host/TransactionsLib/CTransaction.h"
#include "runner/Scenario.h"
#include "standin/control/Clock.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/MessageLoop.h"
#include "standin/control/TransactionLeftPane.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/navigation.h"

using namespace runner;
using namespace standin;

namespace {

// Plays one straight script in which every step builds on the one before: the pane is launched and
// bound, a saved invoice reaches it, and that same invoice is opened in a form whose ribbon and
// window state are then driven. Results are read from two places, the pane's `filled` and `added`
// rows and the state of the open form. The pane's rows are printed by one helper, so the first
// list and the later addition have the same columns. Each Require must hold before the next step
// goes on.
void PrintInvoices(const std::string& title, const Rows& rows)
{
    Say(title);
    PrintColumns({{"Date", TransactionLeftPane::Date},
                  {"Number", TransactionLeftPane::Number},
                  {"Customer", TransactionLeftPane::Customer},
                  {"Due", TransactionLeftPane::DueDate},
                  {"Amount", TransactionLeftPane::Amount},
                  {"Paid", TransactionLeftPane::Paid},
                  {"", TransactionLeftPane::VoidMark}},
                 rows.rows);
}

void PlayFormChrome()
{
    const TransactionLeftPane& pane = The<TransactionLeftPane>();
    Require(BRIDGE(LaunchTransactionLeftPane)(MainWindow(), 0, 0, 220, 600), "the pane's window");
    // Launching alone is not enough: the list is bound when this callback runs, and the count must
    // be exactly 1, so a second binding would fail as well.
    CallBack("RegisterForLoadInvoiceDataCommand");
    Require(pane.bindings == 1, "the pane's list to be bound");
    PrintInvoices("The pane lists the company's invoices:", pane.filled);

    const DateType32 today = GetSystemDate();
    const ULONG invoice = SaveTransaction({.type = TViewType::Invoice,
                                           .date = today,
                                           .dueDate = DateAdd(today, 30),
                                           .number = "3001",
                                           .name = AddCustomer({.name = AnsiFromUtf8("Zoë & Daughters")}),
                                           .amount = BalType::FromCents(129900)});
    // Compares the whole Id column with a list of one, so a missing row, an extra row or another
    // id all fail.
    Require(pane.added.Column(TransactionLeftPane::Id) == Texts{std::to_string(invoice)},
            "the new invoice in the pane");
    PrintInvoices("The host saves an invoice, and the pane is told:", pane.added);

    // The form is held by reference, so the check after the ribbon's change reads the live
    // transaction.
    FormState& form = OpenTransactionForm({.recNum = invoice, .type = TViewType::Invoice});
    Require(BRIDGE(LaunchMorvFormNavBarFormControl)(form.record->window, 0, 0, 800, 120, "INVOICE;"), "the ribbon");
    BRIDGE(OnExecutePropertyChangedMorvFormNavBar)("true", "ToBePrinted");
    Require(form.transaction->Record().toBePrinted, "the invoice to be marked for printing");
    Say("Its ribbon marks it to be printed, which takes the invoice's write lock first.");

    BRIDGE(OnExecuteMenuAppMsgMorvFormNavBar)("Void");
    // The menu call only queues its command. Pumping must handle exactly one message, and the
    // second argument of the host call is compared as text.
    Require(PumpMessages() == 1 && LastCallTo("DoMenuCommand").at(1) == "329", "the void menu command");
    Say("Its menu \"Void\" reaches the host as menu command 329, from the message loop.");

    // Also a reference, so both checks below see the window change rather than an old copy of it.
    const Window& window = *FindWindow(form.record->window);
    BRIDGE(OnSuperMaxMode)(true);
    Require(window.maximized, "the form to fill the screen");
    BRIDGE(OnSuperMaxMode)(false);
    Require(!window.maximized, "the form to be as it was");
    Say("Full screen and back: the form is again at " + std::to_string(window.rect.Width()) + " by " +
        std::to_string(window.rect.Height()) + ".");
    CloseTransactionForms();
}

const Scenario kFormChrome("form-chrome", PlayFormChrome);

} // namespace
