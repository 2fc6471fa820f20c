#include "src/foundation/Transactions.h"
#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "standin/control/Activities.h"
#include "standin/control/CompanyFile.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tests/support/HostTest.h"
#include "tests/support/SourceTree.h"

namespace {

using Transactions = HostTest;
using Kind = TransChangedNotifyMsg;

BalType Sum(int whole)
{
    return BalType::FromCents(whole * 100);
}

DateType32 March(int day)
{
    return {2024, 3, day};
}

std::vector<ULONG> Listed(TCritType criteria)
{
    const TxListProc collect = [](TxListTag* list, TxListProcMsgTag message, LPARAM first, LPARAM) -> LPARAM {
        if (const TargType* target = ListedTarget(message, first))
            static_cast<std::vector<ULONG>*>(TxListGetRefCon(list))->push_back(target->GetRecNum());
        return 0;
    };
    std::vector<ULONG> recNums;
    TransactionList list;
    EXPECT_EQ(OpenTransactionList(&criteria, collect, &recNums, list), S_OK);
    return recNums;
}

template <class Notice, class Field>
std::vector<Field> Heard(const NoticeRecorder<Notice>& recorder, Field Notice::*field)
{
    std::vector<Field> values;
    for (const Notice& notice : recorder.notices)
        values.push_back(notice.*field);
    return values;
}

TEST_F(Transactions, AListHoldsWhatMeetsItsCriteria)
{
    AddTransaction({.type = TViewType::Invoice, .date = March(1), .dueDate = March(15), .paid = true});
    AddTransaction({.type = TViewType::Bill, .date = March(2), .dueDate = March(20)});
    AddTransaction({.type = TViewType::Check, .date = March(3)});

    EXPECT_THAT(Listed({}), ElementsAre(1, 2, 3));
    EXPECT_THAT(Listed({.view = TViewBitset(TViewType::Bill)}), ElementsAre(2));
    EXPECT_THAT(Listed({.txnDate = {March(2), March(3)}}), ElementsAre(2, 3));
    EXPECT_THAT(Listed({.dueDate = {NullDate, March(15)}}), ElementsAre(1));
    EXPECT_THAT(Listed({.dueDate = {March(15), March(15)}, .dayCount = 5}), ElementsAre(1, 2));
    EXPECT_THAT(Listed({.openOnly = true}), ElementsAre(2, 3));
}

// A list of a few types reads them from the index by type, which storing, replacing, deleting and merging keep true,
// as they keep the index by name.
TEST_F(Transactions, TheIndexesFollowEveryChange)
{
    const int ada = AddCustomer({.name = "Ada"});
    const int bo = AddCustomer({.name = "Bo"});
    AddTransaction({.type = TViewType::Invoice, .name = ada});
    AddTransaction({.type = TViewType::Bill, .lines = {{.name = ada}}});
    const ULONG check = AddTransaction({.type = TViewType::Check, .name = bo});
    SaveTransaction({.recNum = check, .type = TViewType::Invoice, .name = bo}); // a second type under one number
    TViewBitset invoicesAndBills(TViewType::Invoice);
    invoicesAndBills.set(TViewType::Bill);
    const auto naming = [](int name) {
        std::vector<std::pair<ULONG, TViewType>> keys;
        for (const StoredTransaction& record : TransactionsNaming(name))
            keys.emplace_back(record->recNum, record->type);
        return keys;
    };

    EXPECT_THAT(Listed({.view = invoicesAndBills}), ElementsAre(1, 2, 3));
    EXPECT_THAT(naming(bo), ElementsAre(testing::Pair(3u, TViewType::Check), testing::Pair(3u, TViewType::Invoice)));
    ChangeTransaction(
        1, [](TransactionRecord& record) { record.name = 0; }, TViewType::Invoice);
    DeleteTransaction(check, TViewType::Check);
    EXPECT_THAT(Listed({.view = TViewBitset(TViewType::Check)}), IsEmpty());
    EXPECT_THAT(naming(ada), ElementsAre(testing::Pair(2u, TViewType::Bill)));

    ASSERT_TRUE(MergeListRecords(EdListTypeType::Names, ada, bo));
    EXPECT_THAT(naming(ada), IsEmpty());
    EXPECT_THAT(naming(bo), ElementsAre(testing::Pair(2u, TViewType::Bill), testing::Pair(3u, TViewType::Invoice)));
    EXPECT_EQ(FindTransaction(2)->lines[0].name, bo);
    ClearTransactions();
    EXPECT_THAT(Listed({.view = invoicesAndBills}), IsEmpty());
    EXPECT_THAT(naming(bo), IsEmpty());
}

TEST_F(Transactions, TargetsFormAChainThroughTheLines)
{
    const int vendor = AddVendor({.name = "Quarry"});
    const ULONG bill =
        AddTransaction({.type = TViewType::Bill, .name = vendor, .lines = {{.amount = Sum(1)}, {.amount = Sum(2)}}});
    const auto read = [](TargetLookup lookup, ULONG number) {
        return TargType(lookup, number, FeatureType::Report, ReadFailSafeType::EmptyIfMissing, TViewType::Bill);
    };

    const TargType whole = read(TargetLookup::ByTransaction, bill);
    EXPECT_EQ(whole.GetLineItemNameType(), LineItemNameType::Vendor);
    EXPECT_EQ(whole.GetVendorName().GetRecNum(), vendor);
    EXPECT_FALSE(whole.GetCustomerName().IsValid());

    const TargType first = read(TargetLookup::ByTargetId, whole.GetNextTargetId());
    const TargType second = read(TargetLookup::ByTargetId, first.GetNextTargetId());
    EXPECT_EQ(first.GetAmount(), Sum(1));
    EXPECT_EQ(second.GetAmount(), Sum(2));
    EXPECT_EQ(read(TargetLookup::ByTargetId, second.GetNextTargetId()).GetRecNum(), 0u);
}

TEST_F(Transactions, BalancesFollowEachSaveAndDeletion)
{
    const int customer = AddCustomer({.name = "Ada"});
    const int receivable = AddAccount({.name = "Receivable", .type = AccntTypeType::AccountsReceivable});
    const int sales = AddAccount({.name = "Sales", .type = AccntTypeType::Income});
    const auto balances = [&] {
        return std::vector{InList<AccountRecord>(receivable).balance, InList<AccountRecord>(sales).balance,
                           InList<NameRecord>(customer).balance};
    };
    TransactionRecord sale{
        .name = customer, .account = receivable, .amount = Sum(90), .lines = {{.account = sales, .amount = Sum(90)}}};

    const ULONG invoice = SaveTransaction(sale);
    sale.type = TViewType::Estimate;
    SaveTransaction(sale);
    EXPECT_THAT(balances(), ElementsAre(Sum(90), Sum(-90), Sum(90)));
    ChangeTransaction(invoice, [](TransactionRecord& record) { record.amount = record.lines[0].amount = Sum(50); });
    EXPECT_THAT(balances(), ElementsAre(Sum(50), Sum(-50), Sum(50)));
    DeleteTransaction(invoice);
    EXPECT_THAT(balances(), testing::Each(Sum(0)));
}

TEST_F(Transactions, DeletingAPaymentOpensItsInvoiceAgain)
{
    const ULONG invoice = AddTransaction({.amount = Sum(100)});
    const ULONG payment = AddTransaction({.type = TViewType::ReceivePayment, .amount = Sum(100)});
    LinkTransactions(invoice, payment, TxnLinkType::Payment, Sum(100));
    EXPECT_TRUE(FindTransaction(invoice)->paid);

    const NoticeRecorder<CNotifyDataTransChanged> recorder;
    const auto opened = OpenTransaction(payment);
    EXPECT_EQ(opened->Delete(), E_FAIL);
    opened->AcquireWriteLock(nullptr);
    EXPECT_EQ(opened->Delete(), S_OK);
    EXPECT_TRUE(opened->WasDeletedElsewhere());
    EXPECT_THAT(Heard(recorder, &CNotifyDataTransChanged::kind),
                ElementsAre(Kind::AboutToDelete, Kind::ModifiedIndirectly, Kind::DeleteCompleted));
    EXPECT_FALSE(FindTransaction(invoice)->paid);
    EXPECT_EQ(FindTransaction(invoice)->OpenBalance(), Sum(100));
    EXPECT_THAT(LinksOf(invoice), IsEmpty());
}

TEST_F(Transactions, AnOpenedTransactionIsValidUntilTheCompanyLosesIt)
{
    const ULONG recNum = AddTransaction({.type = TViewType::Invoice});
    const auto opened = OpenTransaction(recNum);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->IsValid());
    DeleteTransaction(recNum);
    EXPECT_FALSE(opened->IsValid());
}

TEST_F(Transactions, AnItemReceiptBecomesABillThroughItsEditHandle)
{
    const ULONG recNum = AddTransaction({.type = TViewType::ItemReceipt});
    const TEditHandle handle = OpenTransaction(recNum).Detach()->GetTEditHandle();
    handle->type = TViewType::Bill;
    const auto bill =
        CreateTransaction<CBill>(std::make_unique<TXNConfirmUI>(0),
                                 [&](TXNConfirm* confirm, CBill** out) { return CBill::Create(handle, confirm, out); });
    bill->AcquireWriteLock(nullptr);
    EXPECT_EQ(bill->Save(true), S_OK);
    EXPECT_THAT(AllTransactions(), SizeIs(1));
    EXPECT_TRUE(OpenTransactionAs<CBill>(recNum));
}

TEST_F(Transactions, TimeAndTripsAreListedByDateAndAnnounced)
{
    const NoticeRecorder<CNotifyDataTrip> notices;
    AddTimeActivity({.date = March(9), .billable = TActBillable::Billed});
    AddTimeActivity({.date = March(11)});
    const LONG trip = SaveTrip({.start = March(1)});
    SaveTrip({.recNum = trip, .start = March(9)});
    DeleteTrip(AddTrip({.start = March(9)}));
    AddTrip({.start = March(11)});

    TActList times;
    ASSERT_TRUE(times.Create({March(5), March(10)}, nullptr, TActList::kDetailList, TActList::kSortByDate, 0, nullptr));
    ASSERT_EQ(times.GetRowCount(), 1u);
    EXPECT_EQ(times.GetRow(0)->GetBillable(), TActBillable::Billed);

    CTripCriteria criteria;
    criteria.SetTxnDateCrit({.from = March(5), .to = March(10)});
    CTripQuery trips(criteria);
    EXPECT_EQ(trips.Execute(), S_OK);
    ASSERT_THAT(trips.GetResults(), SizeIs(1));
    EXPECT_EQ(trips.GetResults()[0]->GetRecNum(), trip);
    EXPECT_THAT(Heard(notices, &CNotifyDataTrip::message),
                ElementsAre(TripNotifyMsg::Added, TripNotifyMsg::Modified, TripNotifyMsg::AboutToDelete,
                            TripNotifyMsg::Deleted));
}

TEST_F(Transactions, TheSamplesOpenBalancesAreWhatItsCustomersOwe)
{
    LoadCompany(SourcePath("samples/company.json"));
    std::map<int, BalType> owed;
    for (const auto& [key, record] : AllTransactions())
        if (CAccnt(record->account).GetType() == AccntTypeType::AccountsReceivable)
            owed[record->name] = BalAdd(owed[record->name], record->OpenBalance());
    EXPECT_THAT(owed, SizeIs(4));
    for (const auto& [name, sum] : owed)
        EXPECT_EQ(sum, InList<NameRecord>(name).balance) << name;
}

} // namespace
