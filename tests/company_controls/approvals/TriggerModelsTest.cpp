/*
 * Checks the JSON that the transaction models write for the approval service, and who owns the
 * parts of a trigger. A model is made either from a target, which supplies amount, number and
 * vendor, or from a bare id, which leaves those out. The change type passed to GetJsonTree decides
 * whether the creator or the approver is named.
 */
#include "platform/host/SignoffEngine/TriggerModel.h"
#include "src/foundation/Json.h"
#include "standin/control/Company.h"
#include "standin/control/Transactions.h"
#include "tests/company_controls/approvals/ApprovalsCompany.h"
#include "tests/support/HostTest.h"

namespace {

using TriggerModels = HostTest;

// The text is on one line and ends in a line break, which is why the expected texts end in one
// too.
std::string Tree(TxnModel& model, EntityChangeType change)
{
    return WriteJson(model.GetJsonTree(change), false);
}

TEST_F(TriggerModels, ABillWritesWhoActedTheCompanyAndItsTarget)
{
    // The workflows are left out because the model reads the transaction, its vendor and the
    // company, not the rules.
    const ApprovalsCompany company = OpenApprovalsCompany(false);
    TargType target = TargetOf(company.bigBill, TViewType::Bill);
    BillModel bill(&target);
    EXPECT_EQ(Tree(bill, EntityChangeType::Created),
              "{\"createdBy\":\"1\",\"CompanyName\":\"Caf\xE9 Lumi\xE8re\",\"Id\":\"" +
                  std::to_string(company.bigBill) +
                  "\",\"TotalAmt\":\"1500\",\"DocNumber\":\"B-1001\",\"VendorRef\":{\"name\":\"Carrelage "
                  "M\xFC"
                  "ller\",\"value\":\"" +
                  std::to_string(company.tiles) + "\"},\"VendorTypeRef\":{\"name\":\"Tiling\",\"value\":\"" +
                  std::to_string(company.trade) + "\"}}\n");
    // Any other change names the approver instead of the creator.
    const std::string approved = Tree(bill, EntityChangeType::Approved);
    EXPECT_THAT(approved, StartsWith("{\"approvedBy\":\"1\",\"approverName\":\"Admin\",\"CompanyName\""));
    EXPECT_THAT(approved, Not(HasSubstr("createdBy")));
}

TEST_F(TriggerModels, TheVendorAndItsTypeAreWrittenOnlyWhenValid)
{
    const ApprovalsCompany company = OpenApprovalsCompany(false);
    TargType untyped = TargetOf(company.smallBill, TViewType::Bill);
    // The temporary model lives until the end of this statement, which is enough because Tree
    // returns a string of its own.
    const std::string written = Tree(*std::make_unique<BillModel>(&untyped), EntityChangeType::Created);
    EXPECT_THAT(written, HasSubstr("\"VendorRef\":{\"name\":\"Timber Yard\""));
    EXPECT_THAT(written, Not(HasSubstr("VendorTypeRef")));

    // This bill is given no vendor, so the model has neither a vendor nor a vendor type to write.
    const ULONG nameless = AddTransaction({.type = TViewType::Bill, .number = "", .amount = BalType::FromCents(0)});
    TargType noVendor = TargetOf(nameless, TViewType::Bill);
    BillModel bill(&noVendor);
    const std::string bare = Tree(bill, EntityChangeType::Created);
    EXPECT_THAT(bare, Not(HasSubstr("VendorRef")));
    EXPECT_THAT(bare, HasSubstr("\"DocNumber\":\"\"")) << "a target always writes its number";
}

TEST_F(TriggerModels, TheAmountIsNegatedAndKeepsSeventeenDigits)
{
    OpenCompany();
    // The sign is turned round, so -25000 cents become "250". 19.99 has no exact binary form, and
    // seventeen digits show it as 19.989999999999998. Zero must come out as "0" and not as "-0".
    const std::pair<std::int64_t, const char*> cases[] = {
        {-25000, "250"}, {25000, "-250"}, {-1999, "19.989999999999998"}, {0, "0"}};
    for (const auto& [cents, written] : cases)
    {
        const ULONG bill = AddTransaction({.type = TViewType::Bill, .amount = BalType::FromCents(cents)});
        TargType target = TargetOf(bill, TViewType::Bill);
        BillModel model(&target);
        EXPECT_EQ(model.GetJsonTree(EntityChangeType::Created).get<std::string>("TotalAmt"), written) << cents;
    }
}

TEST_F(TriggerModels, AModelMadeFromAnIdWritesItsNumberOnlyWhenItHasOne)
{
    // Without a company there are no preferences, and the company's name is empty.
    BillModel fromId(4000000000);
    // The id is above 2147483647, the largest signed 32-bit number, so this also shows that it is
    // written as unsigned. Neither an amount nor a number appears, since there is no target to
    // take them from.
    EXPECT_EQ(Tree(fromId, EntityChangeType::Rejected),
              "{\"approvedBy\":\"0\",\"approverName\":\"\",\"CompanyName\":\"\",\"Id\":\"4000000000\"}\n");

    OpenCompany();
    const std::unique_ptr<TriggerModel> trigger(
        TriggerModel::Construct(12, TViewType::Bill, "B-12", TEditTypeType::Change, EntityChangeType::Approved));
    // The number given to Construct is written before the id; with a target the id comes first.
    EXPECT_THAT(Tree(*trigger->GetTxnModel(), EntityChangeType::Approved),
                HasSubstr("\"CompanyName\":\"\",\"DocNumber\":\"B-12\",\"Id\":\"12\"}"));
}

TEST_F(TriggerModels, CopiesKeepTheFieldsAndTheTriggerOwnsWhatItHolds)
{
    BillModel original(7);
    BillModel copied(original);
    BillModel moved(std::move(copied));
    EXPECT_EQ(moved.GetTxnId(), 7);
    // Reading a moved-from object is deliberate here: the id must still be 7.
    EXPECT_EQ(copied.GetTxnId(), 7) << "moving copies";
    BillModel assigned;
    assigned = moved;
    // Assigning a model to itself must leave its fields as they were.
    assigned = assigned;
    EXPECT_EQ(assigned.GetTxnId(), 7);

    EventHeaderModel header("approval_MORVDT", "Bill", "created");
    EventHeaderModel copy = header;
    EXPECT_EQ(WriteJson(copy.GetJsonTree(), false),
              "{\"workflow\":\"approval_MORVDT\",\"entityType\":\"Bill\",\"entityChangeType\":\"created\"}\n");
    EventHeaderModel taken(std::move(copy));
    EXPECT_EQ(taken.GetEntityChangeType(), "created");

    // The trigger deletes its header and model; a header it gives up stays the caller's. The sanitizer sees a leak
    // or a second delete.
    auto* first = new EventHeaderModel(header);
    auto trigger =
        std::make_unique<TriggerModel>(first, new BillModel(original), TViewType::Bill, EntityChangeType::Created);
    // The trigger lets go of the first header without deleting it, so the delete below is the one
    // that frees it. The trigger now owns the new one.
    trigger->SetEventHeader(new EventHeaderModel());
    trigger->SetEntityChangeTypeType(EntityChangeType::Deleted);
    delete first;
    // Replacing the header and the change type leaves the model in place.
    EXPECT_EQ(trigger->GetTxnModel()->GetTxnId(), 7);
}

} // namespace
