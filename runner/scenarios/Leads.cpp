// The lead centre: Admin opens it and holds it against Zoë, a lead with two contacts and a note becomes a customer, a
// lead named like a vendor is refused, and deleting the customer in the host unmarks its lead.

#include "standin/control/Leads.h"
#include "runner/Scenario.h"
#include "standin/control/Company.h"
#include "standin/control/CustomerNotes.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/Users.h"
#include "tessara/customers.h"

using namespace runner;
using namespace standin;

namespace {

// Takes the lead centre through its lock, a conversion, a refused conversion and the undoing of
// the first. The lock that Admin gains at the start is held through the middle steps and given
// back in DeleteTheCustomer. ConvertTheLead returns the lead's number, which DeleteTheCustomer
// needs to find the customer made from it. Both conversions are judged by their outcome: error
// type 0 with a positive record number, or error type 1 with no record.
constexpr const char* kZoe = "Zo\xEB"; // the sample company's second user, in the system code page

std::string OneLine(std::string address)
{
    // Closing line breaks go first, or they would turn into a trailing comma: "A\nB\n" becomes "A,
    // B".
    while (address.ends_with('\n'))
        address.pop_back();
    for (std::size_t at = address.find('\n'); at != address.npos; at = address.find('\n', at))
        address.replace(at, 1, ", ");
    return address;
}

void OpenHeldAgainstASecondUser()
{
    // Multi-user mode comes first, since two users are about to be signed in to the same company.
    SetMultiUser();
    LogIn("Admin");
    SignInOtherUser(kZoe);
    Require(!BRIDGE(IsLeadFeatureLocked)(), "the lead centre free to open");
    Require(BRIDGE(LaunchLeadCenter)(nullptr, 0, 0, 900, 600), "the lead centre's window");
    Say("Admin opens the lead centre, and holds its lock.");

    // The roles are swapped: this session becomes the second user and Admin the other one, so the
    // lock Admin took now belongs to somebody else.
    LogIn(kZoe);
    SignInOtherUser("Admin");
    // Counted before the call, so that the check below proves the refusal itself showed exactly
    // one message.
    const std::size_t shown = ShownMessages().size();
    Require(BRIDGE(IsLeadFeatureLocked)(), "the second user to be refused");
    Require(ShownMessages().size() == shown + 1, "the second user to be told who holds it");
    Say(std::string(kZoe) + " is refused: \"" + ShownMessages().back().text + "\"");
    // Back to the holder of the lock, who carries out the rest of the scenario and releases it at
    // the end.
    LogIn("Admin");
}

int ConvertTheLead()
{
    const int lead = AddLead({.name = "Hollow Oak Bakery",
                              .companyName = "Hollow Oak Bakery Ltd",
                              .phone = "555-0140",
                              .email = "orders@hollowoak.example",
                              .addressLines = {"Hollow Oak Bakery Ltd", "4 Mill Lane", "Fellside"},
                              .notes = {"Wants a quote for weekly deliveries."}});
    BRIDGE(AddContact)("Ines Marr", "ines@hollowoak.example", lead, true);
    BRIDGE(AddContact)("Rob Marr", "555-0141", lead, false);
    Require(LeadOf(lead).contacts.size() == 2, "the lead's two contacts");

    const ConversionOutcome outcome = ConvertLead(lead);
    Require(outcome.errorType == 0 && outcome.recNum > 0, "the lead to become a customer");
    const NameRecord& customer = InList<NameRecord>(outcome.recNum);
    // The flag is on the customer record but the text is in a separate store, so both are checked.
    // The table below reads the last note and needs the store not to be empty.
    Require(customer.hasNotes && !The<CustomerNotes>().notes.empty(), "the lead's note on the customer");
    Say("\"" + customer.name + "\" becomes customer " + std::to_string(outcome.recNum) + ":");
    PrintTable({"Company", "Phone", "E-mail", "Address", "Note"},
               {{customer.companyName, customer.labels.at(1), customer.labels.at(9), OneLine(customer.address),
                 The<CustomerNotes>().notes.back().text}});
    // The link is also checked in the other direction, from customer to lead.
    Require(BRIDGE(GetConvertedCustomerLeadID)(outcome.recNum) == lead, "the store to know the converted lead");
    return lead;
}

void RefuseAVendorsName()
{
    const NameRecord* vendor = nullptr;
    // The `!vendor` test keeps the first vendor found; any vendor's name would do for the clash.
    for (const NameRecord* name : AllInList<NameRecord>())
        if (name->type == NameType::Vendor && !vendor)
            vendor = name;
    Require(vendor != nullptr, "a vendor in the company");
    const ConversionOutcome outcome = ConvertLead(AddLead({.name = vendor->name}));
    Require(outcome.errorType == 1 && outcome.errorParam == "Vendor" && outcome.recNum == 0,
            "a lead named like a vendor to be refused");
    Say("A lead named \"" + vendor->name + "\" is refused: that name is a " + outcome.errorParam + "'s.");
}

void DeleteTheCustomer(int lead)
{
    // The number is read before the deletion, because afterwards the lead's customer is 0.
    const int customer = LeadOf(lead).customer;
    DeleteFromList(EdListTypeType::Names, customer);
    Require(LeadOf(lead).customer == 0, "the window to unconvert the lead");
    Say("The host deletes the customer, and the window unmarks the lead.");
    BRIDGE(ReleaseLock)();
    Util::TString holder;
    // A free lock shows in two ways, a false answer and an empty holder name.
    Require(!BRIDGE(GetLockPreferences)(holder) && holder.IsEmpty(), "the lock to be given back");
}

void PlayLeads()
{
    OpenHeldAgainstASecondUser();
    const int lead = ConvertTheLead();
    RefuseAVendorsName();
    DeleteTheCustomer(lead);
}

const Scenario kLeads("leads", PlayLeads);

} // namespace
