// Inter-company work with a partner company: the relation is made, listed and given another account; a journal
// entry for the partner is recorded and sent, and the partner's service refuses it; the partner rejects the bill that
// the entry became there, and the rejection is listed and deleted; the period list shows every entry once.

#include "standin/control/InterCompany.h"
#include "platform/windows/Heaps.h"
#include "runner/JsonReply.h"
#include "runner/Scenario.h"
#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Lists.h"
#include "standin/control/Resources.h"
#include "tessara/company_controls.h"

#include <set>
#include <string>
#include <utility>

using namespace runner;
using namespace standin;
using boost::property_tree::ptree;

namespace {

constexpr const char* kPartner = "9130350016";

// The members of the document's list, each as the fields named.
std::vector<Texts> Rows(const ptree& document, const char* list, const Texts& fields)
{
    // A document without the list gives no rows, and a field missing from a member gives an empty
    // text. Each row therefore has one cell for each name in `fields`, in that order, and callers
    // may index it by position.
    std::vector<Texts> rows;
    if (const auto members = document.get_child_optional(list))
        for (const auto& [key, member] : *members)
        {
            Texts& row = rows.emplace_back();
            for (const std::string& field : fields)
                row.push_back(member.get<std::string>(field, ""));
        }
    return rows;
}

int AccountNumber(const char* name)
{
    // Accounts are looked up by name at each use, so the scenario does not depend on the record
    // numbers the sample company happens to have.
    return FindInList(EdListTypeType::Accounts, name);
}

void MakeTheRelation()
{
    const int receivable = AccountNumber("Accounts Receivable");
    const int payable = AccountNumber("Accounts Payable");
    // The two names and the two numbers are in the same order, receivable before payable, and each
    // number must belong to the name in its place.
    Require(BRIDGE(CreateMERelation)(kPartner, "Kestrel Joinery", 0, 3, "Accounts Receivable", "Accounts Payable",
                                     receivable, payable) == 1,
            "the relation made");
    Require(BRIDGE(DoesRelationExist)(kPartner) == 1, "the relation to count");
    // The two statuses count in opposite senses: 1 is success for the list itself, while 0 means
    // that its accounts were named.
    int status = 0, accountStatus = 0;
    const ptree relations = JsonReply(BRIDGE(GetAllRelationsInJSON)(status, accountStatus));
    Require(status == 1 && accountStatus == 0, "every relation listed with its accounts named");
    Say("The company is linked with a partner company:");
    PrintTable({"Id", "Partner realm", "Company", "State", "Due from", "Due to"},
               Rows(relations, "relationList",
                    {"relationId", "partnerRealm", "companyName", "relationState", "dueFrom", "dueTo"}));
}

void ChangeTheRelation()
{
    const int card = AccountNumber("Company Card");
    // The order is the reverse of CreateMERelation's: the due-to account comes first here, the
    // due-from account second, in both the names and the numbers. The due-from account is passed
    // again unchanged.
    Require(BRIDGE(UpdateRelationAccount)(kPartner, "Company Card", "Accounts Receivable", card,
                                          AccountNumber("Accounts Receivable")) == 1,
            "the due-to account changed");
    int status = 0;
    // The reply is a text that the caller has to free, and this one is freed unread.
    LocalFree(BRIDGE(GetRelationLiabilityAccount)(kPartner, status));
    int accountStatus = 0;
    const ptree relation = JsonReply(BRIDGE(GetRelation)(status, kPartner, accountStatus));
    Say("What is due to the partner now goes to the company card:");
    PrintTable({"Partner realm", "Due from", "Due to"},
               {{relation.get<std::string>("partnerRealm"), relation.get<std::string>("dueFrom"),
                 relation.get<std::string>("dueTo")}});
}

// The request id of the entry's target entry, as the period list shows it.
std::string RequestIdOf(int entry)
{
    int status = 0;
    // Cells are texts, so the number is compared as text: entry 12 matches the cell "12". The
    // first matching row decides.
    const ptree period = JsonReply(BRIDGE(GetTxnListForPeriodInJSON)(status, -1));
    for (const Texts& row : Rows(period, "txnList", {"txnId", "requestId"}))
        if (row[0] == std::to_string(entry))
            return row[1];
    // Reached when no row carries the entry's number.
    Require(false, "the entry's target entry");
    return {};
}

int RecordAndSend()
{
    int entry = 0;
    // The amount goes in as whole cents, 48000 for 480.00, and the new entry's number comes back
    // through the last argument.
    Require(BRIDGE(CreateNativeTransaction)(kPartner, "Materials", AccountNumber("Materials"), 48000, "USD",
                                            "03/14/2024", "Kestrel Joinery", 0, 8, entry) == 1,
            "the journal entry recorded");
    Say("A journal entry of 480.00 for the partner is recorded, number " + std::to_string(entry) + ".");

    // The text is put in place before the send, so that the host has something to say when the
    // refusal comes.
    The<StringResources>().texts[{2003, 3006}] = "The transaction could not be sent to the partner company.";
    // The scripted answer 0 plays the partner's service refusing the entry, so it must be set
    // before the first send.
    Script("MultiEntityInterop::SendTransactionToService", 0);
    // The 1 says that the refusal was recorded, not that the partner took the entry. The second
    // send below passes true and is expected to answer 0.
    Require(BRIDGE(SendTransactionsToServiceandUpdateState)(entry, false) == 1, "the refusal recorded");
    // Index 6 picks the seventh recorded argument of the host's message call, which holds the text
    // shown.
    Say("The partner's service refuses it, and the host says: \"" +
        LastCallTo("MessageContextContainer::MorvMSG_MessageO")[6] + "\"");
    Require(BRIDGE(SendTransactionsToServiceandUpdateState)(entry, true) == 0, "a failed send to be sent again");
    Say("Sent again, it is refused again, and the entry stays failed.");
    return entry;
}

void RejectTheBill(const std::string& requestId)
{
    // At the partner the entry became a bill, which the partner rejects; the rejection keeps the entry's request id.
    Require(BRIDGE(SaveRejectedTransaction)(kPartner, 9, requestId.c_str(), "480.00", "Kestrel Joinery") == 1,
            "the rejected bill saved");
    // The counter-example: type 8 is turned down with 0, where type 9 above was saved with 1.
    Require(BRIDGE(SaveRejectedTransaction)(kPartner, 8, "KJ-JE-7", "1.00", "Kestrel Joinery") == 0,
            "only checks and bills rejected");
    int status = 0;
    const ptree rejected = JsonReply(BRIDGE(GetAllRejectedTransactionInJSON)(status));
    Say("The rejected transactions:");
    PrintTable({"Request", "Type", "Amount", "To"},
               Rows(rejected, "txnList", {"requestId", "txnType", "amount", "toName"}));
}

void ShowThePeriod(const char* heading)
{
    int status = 0;
    // Thirty days back from the fixed today, 15 March 2024, is 14 February, so the entry of 14
    // March and the bill of 1 March both lie inside.
    const ptree period = JsonReply(BRIDGE(GetTxnListForPeriodInJSON)(status, 30));
    Require(status == 1, "the period read");
    const auto rows = Rows(period, "txnList", {"txnId", "requestId", "txnType", "txnState", "amount", "companyName"});
    // A rejection has no transaction id of its own, so an entry and its rejection are two rows.
    std::set<std::pair<std::string, std::string>> seen;
    // `insert` reports false for a pair already seen. With request R, the pairs ("12", R) and ("",
    // R) may stand together, but a second ("12", R) fails the check.
    for (const Texts& row : rows)
        Require(seen.insert({row[0], row[1]}).second, "every entry once: " + row[1]);
    Say(heading);
    PrintTable({"Txn", "Request", "Type", "State", "Amount", "Partner"}, rows);
}

void PlayInterCompany()
{
    ClearInterCompany();
    // Today is fixed before anything is recorded, because the period list counts its days back
    // from it.
    SetToday({2024, 3, 15});
    MakeTheRelation();
    ChangeTheRelation();
    const int entry = RecordAndSend();
    AddTargetEntry({.txnId = 9001,
                    .txnType = 9,
                    .state = 1,
                    .partnerRealm = kPartner,
                    .companyName = "Kestrel Joinery",
                    .requestId = "BILL-9001",
                    .amount = "310.00",
                    .toName = "Kestrel Joinery",
                    .dueFrom = "Accounts Receivable",
                    .date = {2024, 3, 1}});
    // Kept as a local copy, because the same id is needed to save the rejection and again to
    // delete it.
    const std::string requestId = RequestIdOf(entry);
    RejectTheBill(requestId);
    ShowThePeriod("The last thirty days, with the rejected bill after the entries:");

    // The rejection goes by request id, while the journal entry that shares this id stays until it
    // is removed by its own number below.
    Require(BRIDGE(DeleteRejectedTransaction)(requestId.c_str()) == 1, "the rejected bill deleted");
    ShowThePeriod("Once the rejected bill is deleted:");

    Require(BRIDGE(DeleteNativeTransaction)(entry) == 1, "the journal entry removed");
    Require(BRIDGE(DeleteRelation)(kPartner, true) == 1, "the relation removed");
    // Clearing again keeps this scenario's entries from showing up in whichever one runs next.
    ClearInterCompany();
}

const Scenario kInterCompany("intercompany", PlayInterCompany);

} // namespace
