/*
 * Applies landed cost calculations to the bill in the front window and can take them back. The
 * bill command either opens a bill form or receives a calculation as JSON, which raises line
 * amounts and item costs and adds to the shipping bills' totals. What was added is kept in the
 * LandedCostBook under the bill's record number. UnApplyLandedCost subtracts exactly those
 * amounts, so both directions have to change the same things.
 */
#include "platform/host/TxnFormsLib/LandedCost.h"

#include "platform/host/CommandsUiLib/CArguments.h"
#include "standin/control/Calls.h"
#include "standin/control/Commands.h"
#include "standin/control/Forms.h"
#include "standin/control/LandedCost.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <sstream>

using namespace standin;

namespace {

// The result points into the list of open forms, so it must not be kept beyond a change to that
// list. Null means the front window is not a form with an open bill.
FormState* FrontBillForm()
{
    const HWND front = The<Desktop>().front;
    for (FormState& form : The<Forms>().transactionForms)
        if (form.record->window == front && form.transaction && form.transaction->GetViewType() == TViewType::Bill)
            return &form;
    return nullptr;
}

// What the host's bill form does with a calculation: each line takes its landed cost, and so does the unit cost of
// its item; each shipping bill records what it gave.
LONG ApplyCalculation(const std::string& json)
{
    FormState* const form = FrontBillForm();
    if (!form)
        return -1;
    boost::property_tree::ptree tree;
    std::istringstream text(json);
    boost::property_tree::read_json(text, tree);
    const ULONG bill = form->transaction->GetRecNum();
    AppliedLandedCost applied;
    ChangeTransaction(
        bill,
        [&](TransactionRecord& record) {
            for (const auto& [key, item] : tree.get_child("inventoryItems"))
            {
                // The id is the zero-based position of the line in the bill, not a line's own id;
                // at() throws when it is out of range.
                const std::size_t index = item.get<std::size_t>("id");
                const BalType cost = Double2Bal(item.get<double>("Amount"));
                TransactionLine& line = record.lines.at(index);
                line.amount = BalAdd(line.amount, cost);
                applied.lines.emplace_back(index, cost);
                const double quantity = Bal2Double(line.quantity);
                // A cost of 30 on a line of 10 pieces adds 3 to the item's unit cost. Lines
                // sharing an item add up in one entry. Without an item there is nothing to raise,
                // and a zero quantity would divide by zero.
                if (line.item && quantity != 0)
                    applied.unitCosts[line.item] =
                        BalAdd(applied.unitCosts[line.item], Double2Bal(Bal2Double(cost) / quantity));
            }
        },
        TViewType::Bill);
    for (const auto& [item, extra] : applied.unitCosts)
        EditInList<ItemRecord>(item,
                               [&extra = extra](ItemRecord& record) { record.cost = BalAdd(record.cost, extra); });
    // This section may be absent, while "inventoryItems" is required: get_child throws without it.
    if (const auto shipping = tree.get_child_optional("shippingBills"))
        for (const auto& [key, entry] : *shipping)
        {
            const auto from = entry.get<ULONG>("id");
            const double amount = entry.get<double>("allocatedAmount");
            // The bill's own share is kept beside the running total so that it can be subtracted
            // later.
            applied.allocated[from] += amount;
            The<LandedCostBook>().allocated[from] += amount;
        }
    // Moved only here, since the loops above still read and fill it.
    The<LandedCostBook>().applied[bill] = std::move(applied);
    form->transaction->ReleaseWriteLock();
    return 0;
}

} // namespace

void standin::HandleBillFormCommands()
{
    // A record number takes precedence: "BillParams" is looked at only when "MasterRecordNumber"
    // is absent. With neither, the command does nothing and returns 0.
    OnCommand("morvw:bill", [](const CArguments& arguments) -> LONG {
        Util::TString value;
        if (arguments.GetString("MasterRecordNumber", value))
        {
            OpenTransactionForm({.recNum = static_cast<ULONG>(std::stoul(value.c_str())),
                                 .type = TViewType::Bill,
                                 .id = kBillFormId,
                                 .kind = FormState::Kind::Bill});
            return 0;
        }
        if (arguments.GetString("BillParams", value))
            return ApplyCalculation(value.c_str());
        return 0;
    });
}

CLandedCostLauncher* CLandedCostLauncher::getInstance()
{
    static CLandedCostLauncher launcher;
    return &launcher;
}

Util::TString CLandedCostLauncher::GetCalculateLandedCostMorvCmd() const
{
    const std::string command =
        Record("CLandedCostLauncher::GetCalculateLandedCostMorvCmd").Or<std::string>(The<LandedCostBook>().command);
    return command.c_str();
}

// The reason is written only when the reply is a failure; otherwise the caller's text stays as it
// was.
bool CLandedCostLauncher::CanLaunchLandedCostWizard(Util::TString& reason) const
{
    const Reply reply = Ask("CLandedCostLauncher::CanLaunchLandedCostWizard");
    if (reply.Failed())
        reason = "The landed cost window is open already.";
    return reply.Or(true, false);
}

bool CLandedCostLauncher::IsPrimaryInstance(bool ask) const
{
    return Ask("CLandedCostLauncher::IsPrimaryInstance", ask).Or(true, false);
}

// Looks in a set of its own, which neither applying nor unapplying a calculation changes here. A
// null bill gives false.
bool CLandedCostUtil::IsLandedCostCalculatedForCAP(CTransaction* bill)
{
    return bill && The<LandedCostBook>().closedPeriodBills.contains(bill->GetRecNum());
}

// Returns -1 and changes nothing when the bill is null, the call is made to fail or no calculation
// is on record for the bill.
LONG CLandedCostUtil::UnApplyLandedCost(CTransaction* bill)
{
    if (Fails("CLandedCostUtil::UnApplyLandedCost", bill ? bill->GetRecNum() : 0) || !bill)
        return -1;
    auto& book = The<LandedCostBook>();
    const auto found = book.applied.find(bill->GetRecNum());
    if (found == book.applied.end())
        return -1;
    // Copied because erasing the entry destroys the original. With the entry gone, a second call
    // returns -1 instead of subtracting twice.
    const AppliedLandedCost applied = found->second;
    book.applied.erase(found);
    ChangeTransaction(
        bill->GetRecNum(),
        [&](TransactionRecord& record) {
            for (const auto& [index, cost] : applied.lines)
                record.lines.at(index).amount = BalSubtract(record.lines.at(index).amount, cost);
        },
        TViewType::Bill);
    for (const auto& [item, extra] : applied.unitCosts)
        EditInList<ItemRecord>(item,
                               [&extra = extra](ItemRecord& record) { record.cost = BalSubtract(record.cost, extra); });
    // Only this bill's share goes: if a shipping bill gave 20 here and 15 elsewhere, its total
    // falls from 35 to 15.
    for (const auto& [from, amount] : applied.allocated)
        book.allocated[from] -= amount;
    return 0;
}
