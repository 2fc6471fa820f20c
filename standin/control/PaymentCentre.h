#pragma once

// The managed payment centre's view model, as real state that every wrapper shares, and the host's receivables ageing
// that the bridge fills it from.
//
//     const int ada = AddCustomer({.name = "Ada", .email = "ada@example.com"});
//     SaveTransaction({.type = TViewType::Invoice, .dueDate = lastMonth, .name = ada, .amount =
//     BalType::FromCents(5000)}); CallBack("RegisterForLoadDataCommand"); EXPECT_EQ(The<PaymentCentre>().rows.size(),
//     1);

#include "platform/host/ReportsLib/ARAgingTxn.h"
#include "standin/control/Host.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

// One row of the window, as the managed layer keeps it. A text that the bridge set to null stays null.
struct PaymentItemState
{
    using Text = std::optional<std::wstring>;
    using Invoice = std::array<std::wstring, 7>;

    Text name;
    Text title;
    Text groupTitle;
    std::int64_t custRecNum = 0;
    Text email;
    Text phone;
    Text totalAmount;
    std::wstring notes;
    std::vector<Invoice> invoices;
};

namespace standin {

struct PaymentCentre
{
    // In the window's order.
    std::vector<std::shared_ptr<PaymentItemState>> rows;
    // The rows of each customer, which the collection keeps an index of.
    std::unordered_multimap<std::int64_t, std::shared_ptr<PaymentItemState>> byCustomer;
    int totalItems = -1;
    std::optional<std::wstring> betaId;
    std::wstring from;
    std::wstring overdueSubject;
    std::wstring overdueBody;
    std::wstring almostDueSubject;
    std::wstring almostDueBody;
    std::wstring cc; // the window's own, which the user types
    std::wstring bcc;
    std::optional<std::pair<std::wstring, std::wstring>> link;
    int refreshes = 0;
    bool eventsHooked = false;
};

// The group titles of the window, narrow, and the customer's rows in order; for checking what the window shows.
std::vector<std::string> GroupsOf(std::int64_t custRecNum);
std::string Narrow(const PaymentItemState::Text& text);

// The host's receivables ageing, kept up to date from the company's invoices as they are saved and paid: a customer
// is in it while it has an open invoice with something left to pay. The reminder day limits are the company
// preferences "RemindInvoiceDueDays" (past due by more days is overdue) and "RemindInvoiceAlmostDueDays" (due within so
// many days is almost overdue).
struct Ageing
{
    struct Customer
    {
        std::unique_ptr<ARCustomerRecord> record;
        std::vector<std::unique_ptr<OpenInvoiceRecord>> invoices;
    };

    std::map<LONG, ARCustomerRecord*> map;
    std::unordered_map<LONG, Customer> customers;
    // The invoices that each name has had, which may since have been paid, moved or deleted.
    std::unordered_map<int, std::set<ULONG>> invoicesOf;
    std::unordered_set<int> changed;
    bool watching = false;
    bool stale = true;
    std::uint64_t seenGeneration = 0;

    bool none = false; // the host has no ageing data at all
    // Keys that the map holds with no customer record, as the host's may; a key that a customer of the ageing also has
    // is that customer's while it has open invoices.
    std::set<LONG> withoutCustomer;
    // Customers whose invoice list begins with a null entry, as the host's may, before their open invoices.
    std::set<LONG> withNullInvoice;
    std::unordered_map<LONG, std::string> notes;
    std::string overdueSubject = "Overdue invoice from Company-Name";
    std::string overdueBody = "Dear [Name-First-Last],\r\n\r\nOur records show that invoice [Transaction-Number] of "
                              "[Transaction-Total], due [Due-Date], is still open.\r\n\r\nThank you,\r\n"
                              "[Company-Name]\r\n[Company-Telephone]\r\n[Company-Website]";
    std::string almostDueSubject = "Invoice due soon from Company-Name";
    std::string almostDueBody = "Dear [<Mr./Miss/Ms.>Name-Last],\r\n\r\nA friendly reminder that invoice "
                                "[Transaction-Number] is due on [Due-Date].\r\n\r\n[Company-Name] [Company-Website]";
};

// The ageing holds the key with no customer record from its next reading on.
void AddAgeingRecordWithoutCustomer(LONG key);
// The customer's invoice list begins with a null entry from the next reading on, while the customer is in the ageing.
void AddNullInvoiceToAgeing(LONG customer);

// The notes that a reminder prepends, by kind, followed by the date.
inline constexpr const char* kEmailReminderNote = "Reminder e-mail sent ";
inline constexpr const char* kTextReminderNote = "Reminder text message sent ";

} // namespace standin
