#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "src/foundation/Json.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "standin/control/InterCompany.h"
#include "standin/control/Lists.h"
#include "standin/control/MessageLoop.h"
#include "standin/control/Preferences.h"
#include "standin/control/Resources.h"
#include "tessara/company_controls.h"
#include "tests/company_controls/CaughtAtBoundary.h"
#include "tests/support/FaultSweep.h"

#include <functional>
#include <string>

namespace {

constexpr DateType32 kToday{2026, 3, 15};

void SetUpCompany()
{
    SetToday(kToday);
    OpenCompanyWithRealms("4620", "", "");
    const int dueFrom = AddAccount({.name = "Due from", .type = AccntTypeType::OtherCurrentAsset});
    const int dueTo = AddAccount({.name = "Due to", .type = AccntTypeType::OtherCurrentLiability});
    MultiEntityDriver::CreateRelation("9130", "Kestrel", kMERelationPartner, kMEStateActive,
                                      {{.accountRecNum = dueFrom, .direction = kMEDirectionDueFrom},
                                       {.accountRecNum = dueTo, .direction = kMEDirectionDueTo}});
}

class InterCompanyTransactions : public HostTest
{
protected:
    InterCompanyTransactions() { SetUpCompany(); }

    // A journal entry for Kestrel of 12.50 on the 14th.
    int RecordEntry()
    {
        int entry = 0;
        EXPECT_EQ(CreateNativeTransaction("9130", "Travel", 7, 1250, "USD", "03/14/2026", "Kestrel", 3, 8, entry), 1);
        return entry;
    }

    static std::string Period(int days, int& status)
    {
        status = -7;
        return TakeLocal(GetTxnListForPeriodInJSON(status, days));
    }

    static int StateOf(int txnId)
    {
        std::vector<METxnInfo> entries;
        MultiEntityDriver::GetListOfTxnTargetEntries(entries, txnId);
        return entries.empty() ? -1 : entries[0].state;
    }
};

TEST_F(InterCompanyTransactions, OnlyAJournalEntryIsRecordedNatively)
{
    int entry = -7;
    for (const short type : {3, 9})
    {
        EXPECT_EQ(CreateNativeTransaction("9130", "Travel", 7, 100, "USD", "03/14/2026", "Kestrel", 3, type, entry), 0);
        EXPECT_EQ(entry, -7);
    }
    EXPECT_EQ(CallCount("MultiEntityDriver::RecordGeneralJournalEntry"), 0u);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR::Exiting CreateNativeTransaction as unsupported txnType",
                            "MULTIENTITY_ERROR::Exiting CreateNativeTransaction as unsupported txnType"));

    entry = RecordEntry();
    EXPECT_EQ(LastCallTo("MultiEntityDriver::RecordGeneralJournalEntry"),
              (Texts{"9130", "Travel", "7", "1250", "USD", "03/14/2026", "Kestrel", "3"}));
    EXPECT_EQ(DoesTransactionIdExists(entry), 1);
    EXPECT_EQ(DeleteNativeTransaction(entry), 1);
    EXPECT_EQ(DoesTransactionIdExists(entry), 20);
    EXPECT_EQ(DeleteNativeTransaction(entry), kMENotFound);
}

TEST_F(InterCompanyTransactions, AnEntrysStateIsChangedByItsIdsAndATransactionFoundByRealmAndRequest)
{
    const int entry = RecordEntry();
    EXPECT_EQ(UpdateTransaction(std::to_string(entry).c_str(), "1", 2), 1);
    EXPECT_EQ(StateOf(entry), 2);
    EXPECT_EQ(UpdateTransaction(std::to_string(entry).c_str(), "2", 2), kMENotFound);
    EXPECT_EQ(UpdateTransaction(nullptr, "1", 2), kMEInvalidArgument);

    AddTargetEntries({{.txnId = 40, .txnType = 9, .partnerRealm = "9130", .requestId = "B-40"},
                      {.txnId = 40, .targetId = 2, .txnType = 9, .partnerRealm = "9131", .requestId = "B-40"}});
    EXPECT_EQ(DoesTransactionIdExists(40), 1);
    EXPECT_EQ(DoesTransactionExist("9131", "B-40"), 1);
    EXPECT_EQ(DoesTransactionExist("9132", "B-40"), 0);
    ClearJournal();
    EXPECT_EQ(DoesTransactionExist(nullptr, "B-40"), 0);
    EXPECT_EQ(DoesTransactionExist("9131", nullptr), 0);
    EXPECT_EQ(CallCount("MultiEntityDriver::DoesTransactionExist"), 0u);

    Fail("MultiEntityDriver::GetListOfTxnTargetEntries");
    EXPECT_EQ(DoesTransactionIdExists(40), kMEDatabaseError);
}

TEST_F(InterCompanyTransactions, ThePeriodListWritesEachKindOfEntryThenTheRejectedOnes)
{
    int status = 0;
    EXPECT_EQ(Period(30, status), "{}\n");
    EXPECT_EQ(status, 1);

    AddTargetEntries(
        {{.txnId = 1,
          .txnType = 3,
          .state = 1,
          .partnerRealm = "9130",
          .companyName = "Kestrel",
          .requestId = "C-1",
          .amount = "5.00",
          .toName = "Ada",
          .dueFrom = "Due from",
          .dueTo = "Due to",
          .expenseAccount = "Travel",
          .date = kToday},
         {.txnId = 2, .txnType = 9, .requestId = "B-2", .dueFrom = "DF", .expenseAccount = "X", .date = kToday},
         {.txnId = 3, .txnType = 26, .requestId = "U-3", .dueFrom = "DF", .date = kToday}});
    const int entry = RecordEntry();
    MultiEntityDriver::SaveRejectedTransaction("9130", 9, "R-1", "40.00", "Bo");
    MultiEntityDriver::SaveRejectedTransaction("9130", 8, "R-2", "1.00", "Cy");

    const std::string text = Period(1, status);
    EXPECT_EQ(status, 1);
    const std::string journal = std::to_string(entry);
    EXPECT_EQ(
        text,
        "{\"txnList\":["
        "{\"txnId\":\"" +
            journal +
            "\",\"targetId\":\"1\",\"txnState\":\"0\",\"partnerRealm\":\"9130\","
            "\"companyName\":\"Kestrel\",\"requestId\":\"JE-0000000" +
            journal +
            "\",\"toName\":\"Kestrel\","
            "\"amount\":\"12.50\",\"currency\":\"USD\",\"transactionDate\":\"03\\/14\\/2026\",\"dueTo\":\"Due to\","
            "\"txnType\":\"Journal Entry\",\"expenseAccount\":\"Travel\"},"
            "{\"txnId\":\"1\",\"targetId\":\"1\",\"txnState\":\"1\",\"partnerRealm\":\"9130\",\"companyName\":"
            "\"Kestrel\",\"requestId\":\"C-1\",\"toName\":\"Ada\",\"amount\":\"5.00\",\"currency\":\"USD\","
            "\"transactionDate\":\"03\\/15\\/2026\",\"dueFrom\":\"Due from\",\"txnType\":\"Check\","
            "\"expenseAccount\":\"-\"},"
            "{\"txnId\":\"2\",\"targetId\":\"1\",\"txnState\":\"0\",\"partnerRealm\":\"\",\"companyName\":\"\","
            "\"requestId\":\"B-2\",\"toName\":\"\",\"amount\":\"\",\"currency\":\"USD\",\"transactionDate\":"
            "\"03\\/15\\/2026\",\"dueFrom\":\"DF\",\"txnType\":\"Bill\",\"expenseAccount\":\"-\"},"
            "{\"txnId\":\"3\",\"targetId\":\"1\",\"txnState\":\"0\",\"partnerRealm\":\"\",\"companyName\":\"\","
            "\"requestId\":\"U-3\",\"toName\":\"\",\"amount\":\"\",\"currency\":\"USD\",\"transactionDate\":"
            "\"03\\/15\\/2026\",\"txnType\":\"\"},"
            "{\"txnId\":\"-\",\"targetId\":\"-\",\"txnState\":\"5\",\"partnerRealm\":\"9130\",\"companyName\":"
            "\"Kestrel\",\"requestId\":\"R-1\",\"toName\":\"Bo\",\"amount\":\"40.00\",\"currency\":\"USD\","
            "\"transactionDate\":\"-\",\"dueFrom\":\"-\",\"txnType\":\"Bill\",\"expenseAccount\":\"-\"},"
            "{\"txnId\":\"-\",\"targetId\":\"-\",\"txnState\":\"5\",\"partnerRealm\":\"9130\",\"companyName\":"
            "\"Kestrel\",\"requestId\":\"R-2\",\"toName\":\"Cy\",\"amount\":\"1.00\",\"currency\":\"USD\","
            "\"transactionDate\":\"-\",\"dueFrom\":\"-\",\"txnType\":\"\",\"expenseAccount\":\"-\"}"
            "]}\n");
    EXPECT_THAT(LoggedErrors(), ElementsAre("MULTIENTITY_ERROR:: GetTxnListForPeriodInJSON unsupported txnType 26",
                                            "MULTIENTITY_ERROR:: GetTxnListForPeriodInJSON unsupported txnType 8"));
}

TEST_F(InterCompanyTransactions, ThePeriodEndsTodayAndReachesBackTheDaysAsked)
{
    AddTargetEntries({{.txnId = 1, .txnType = 9, .date = kToday},
                      {.txnId = 2, .txnType = 9, .date = {2026, 3, 14}},
                      {.txnId = 3, .txnType = 9, .date = {2026, 3, 5}},
                      {.txnId = 4, .txnType = 9, .date = {2026, 3, 16}},
                      {.txnId = 5, .txnType = 9, .date = {2020, 1, 1}}});
    const auto ids = [](int days) {
        int status = 0;
        const std::string text = TakeLocal(GetTxnListForPeriodInJSON(status, days));
        std::string found;
        for (const char* id : {"1", "2", "3", "4", "5"})
            if (text.find("\"txnId\":\"" + std::string(id) + "\"") != std::string::npos)
                found += id;
        return found;
    };
    EXPECT_EQ(ids(0), "1");
    EXPECT_EQ(ids(1), "12");
    EXPECT_EQ(ids(10), "123");
    EXPECT_EQ(ids(-1), "12345") << "no bounds";
}

TEST_F(InterCompanyTransactions, AFailedReadOfEitherListIsReportedWhileTheOtherIsStillWritten)
{
    AddTargetEntry({.txnId = 1, .txnType = 9, .date = kToday});
    MultiEntityDriver::SaveRejectedTransaction("9130", 3, "R-1", "4.00", "Bo");
    int status = 0;

    Fail("MultiEntityDriver::GetListOfTxnTargetEntries");
    std::string text = Period(3, status);
    EXPECT_EQ(status, kMEDatabaseError) << "the failed period read is not hidden by the rejected read";
    EXPECT_THAT(text, HasSubstr("\"requestId\":\"R-1\""));
    EXPECT_THAT(text, Not(HasSubstr("\"txnId\":\"1\"")));

    ClearFaults();
    Fail("MultiEntityDriver::GetAllRejectedTransaction");
    text = Period(3, status);
    EXPECT_EQ(status, kMEDatabaseError);
    EXPECT_THAT(text, HasSubstr("\"txnId\":\"1\""));
    EXPECT_THAT(text, Not(HasSubstr("R-1")));

    Fail("MultiEntityDriver::GetListOfTxnTargetEntries");
    EXPECT_EQ(Period(3, status), "{}\n");
    EXPECT_EQ(status, kMEDatabaseError);

    ClearFaults();
    Fail("MultiEntityDriver::GetAllRejectedTransaction", Fault::Exception);
    EXPECT_EQ(Period(3, status), "");
    EXPECT_EQ(status, 14);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR::Exiting GetTxnListForPeriodInJSON, due to exception: injected fault"));
}

TEST_F(InterCompanyTransactions, AnAcceptedSendMarksTheEntrySent)
{
    const int entry = RecordEntry();
    EXPECT_EQ(SendTransactionsToServiceandUpdateState(entry, false), 1);
    EXPECT_EQ(
        LastCallTo("MultiEntityInterop::SendTransactionToService"),
        (Texts{"4620", "9130", "12.50", "USD", "JE-0000000" + std::to_string(entry), "8", "Kestrel", "03/14/2026"}));
    EXPECT_EQ(StateOf(entry), 1);
    EXPECT_EQ(CallCount("MessageContextContainer::MorvMSG_MessageO"), 0u);
}

TEST_F(InterCompanyTransactions, ARefusedSendMarksTheEntryFailedAndOnlyAFailedEntryIsSentAgain)
{
    The<StringResources>().texts[{2003, 3006}] = "The partner could not be reached.";
    const int entry = RecordEntry();
    Script("MultiEntityInterop::SendTransactionToService", 0);

    EXPECT_EQ(SendTransactionsToServiceandUpdateState(entry, false), 1) << "the state update's code";
    EXPECT_EQ(StateOf(entry), 2);
    EXPECT_EQ(LastCallTo("MessageContextContainer::MorvMSG_MessageO")[4], "2000");
    EXPECT_EQ(LastCallTo("MessageContextContainer::MorvMSG_MessageO")[5], "Intercompany transactions");
    EXPECT_EQ(LastCallTo("MessageContextContainer::MorvMSG_MessageO")[6], "The partner could not be reached.");

    Script("MultiEntityInterop::SendTransactionToService", 7);
    EXPECT_EQ(SendTransactionsToServiceandUpdateState(entry, true), 7) << "the service's answer";
    EXPECT_EQ(StateOf(entry), 2);
    EXPECT_EQ(CallCount("MessageContextContainer::MorvMSG_MessageO"), 1u);

    Script("MultiEntityInterop::SendTransactionToService", 1);
    EXPECT_EQ(SendTransactionsToServiceandUpdateState(entry, true), 1);
    EXPECT_EQ(StateOf(entry), 1);

    ClearJournal();
    EXPECT_EQ(SendTransactionsToServiceandUpdateState(entry, true), 24);
    EXPECT_EQ(CallCount("MultiEntityInterop::SendTransactionToService"), 0u);
    EXPECT_EQ(CallCount("MultiEntityDriver::UpdateTransactionWithState"), 0u);
}

TEST_F(InterCompanyTransactions, AFailedStateUpdateAfterARefusalIsLogged)
{
    const int entry = RecordEntry();
    Script("MultiEntityInterop::SendTransactionToService", 0);
    Fail("MultiEntityDriver::UpdateTransactionWithState");
    EXPECT_EQ(SendTransactionsToServiceandUpdateState(entry, false), kMEDatabaseError);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR:: SendTransactionsToServiceandUpdateState, failed to update status to "
                            "FDP failure in DB"));
}

TEST_F(InterCompanyTransactions, NothingIsSentWithoutATargetEntryOrTheCompanysRealmId)
{
    EXPECT_EQ(SendTransactionsToServiceandUpdateState(77, false), 14);
    ASSERT_THAT(LoggedErrors(), SizeIs(1));
    EXPECT_THAT(LoggedErrors()[0],
                StartsWith("MULTIENTITY_ERROR::Exiting SendTransactionsToServiceandUpdateState, due to exception: "));

    const int entry = RecordEntry();
    Fail("IDBFileMgr::GetRealmId");
    The<standin::Log>().lines.clear();
    EXPECT_EQ(SendTransactionsToServiceandUpdateState(entry, false), 14);
    EXPECT_EQ(CallCount("MultiEntityInterop::SendTransactionToService"), 0u);
    EXPECT_EQ(StateOf(entry), 0);
    EXPECT_THAT(LoggedErrors(), ElementsAre("MULTIENTITY_ERROR::Exiting SendTransactionsToServiceandUpdateState, due "
                                            "to exception: the company's realm id cannot be read"));
}

TEST_F(InterCompanyTransactions, EachStartQueuesASchedulerAndStoppingWithdrawsThem)
{
    StartMEScheduler();
    StartMEScheduler();
    EXPECT_EQ(PendingMessages(), 2u);
    StopMEScheduler();
    EXPECT_EQ(PendingMessages(), 0u);
    StartMEScheduler();
    EXPECT_EQ(PumpMessages(), 1u);
    EXPECT_EQ(The<InterCompany>().schedulerRuns, 1);
}

TEST_F(InterCompanyTransactions, RejectedTransactionsAreSavedListedAndDeleted)
{
    int status = -7;
    EXPECT_EQ(TakeLocal(GetAllRejectedTransactionInJSON(status)), "{}\n");
    EXPECT_EQ(status, 1);

    EXPECT_EQ(SaveRejectedTransaction("9130", 8, "R-0", "1.00", "Ada"), 0);
    EXPECT_EQ(CallCount("MultiEntityDriver::SaveRejectedTransaction"), 0u);
    EXPECT_EQ(SaveRejectedTransaction("9130", 9, "R-1", "40.00", "Bo"), 1);
    EXPECT_EQ(SaveRejectedTransaction("9131", 3, "R-2", "5.00", nullptr), 1);
    EXPECT_EQ(SaveRejectedTransaction("9131", 3, "R-2", "5.00", nullptr), kMEAlreadyExists);
    MultiEntityDriver::SaveRejectedTransaction("9130", 8, "R-3", "2.00", "Cy");

    EXPECT_EQ(TakeLocal(GetAllRejectedTransactionInJSON(status)),
              "{\"txnList\":["
              "{\"partnerRealm\":\"9130\",\"txnState\":\"5\",\"companyName\":\"Kestrel\",\"requestId\":\"R-1\","
              "\"amount\":\"40.00\",\"toName\":\"Bo\",\"txnType\":\"Bill\"},"
              "{\"partnerRealm\":\"9131\",\"txnState\":\"5\",\"companyName\":\"\",\"requestId\":\"R-2\","
              "\"amount\":\"5.00\",\"toName\":\"\",\"txnType\":\"Check\"},"
              "{\"partnerRealm\":\"9130\",\"txnState\":\"5\",\"companyName\":\"Kestrel\",\"requestId\":\"R-3\","
              "\"amount\":\"2.00\",\"toName\":\"Cy\",\"txnType\":\"\"}]}\n");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR:: GetAllRejectedTransactionInJSON unsupported txnType 8"));

    EXPECT_EQ(DeleteRejectedTransaction("R-1"), 1);
    EXPECT_EQ(DeleteRejectedTransaction("R-1"), kMENotFound);
    EXPECT_THAT(TakeLocal(GetAllRejectedTransactionInJSON(status)), Not(HasSubstr("R-1")));

    Fail("MultiEntityDriver::GetAllRejectedTransaction");
    EXPECT_EQ(TakeLocal(GetAllRejectedTransactionInJSON(status)), "<null>");
    EXPECT_EQ(status, kMEDatabaseError);
}

// The currency of each rejected transaction of the period list, in order.
std::vector<std::string> RejectedCurrencies(const std::string& text)
{
    const boost::property_tree::ptree list = ReadJson(text);
    std::vector<std::string> currencies;
    for (const auto& [unused, entry] : list.get_child("txnList"))
        if (entry.get<std::string>("txnId") == "-")
            currencies.push_back(entry.get<std::string>("currency"));
    return currencies;
}

TEST_F(InterCompanyTransactions, ARejectionIsInTheCurrencyOfTheEntryItRejectsOrElseInTheHomeCurrency)
{
    int entry = 0;
    ASSERT_EQ(CreateNativeTransaction("9130", "Travel", 7, 1250, "EUR", "03/14/2026", "Kestrel", 3, 8, entry), 1);
    AddTargetEntry({.txnId = 50, .txnType = 9, .partnerRealm = "9131", .requestId = "B-50", .currency = "GBP"});
    EXPECT_EQ(SaveRejectedTransaction("9130", 9, ("JE-0000000" + std::to_string(entry)).c_str(), "12.50", "Kestrel"),
              1);
    EXPECT_EQ(SaveRejectedTransaction("9130", 9, "R-1", "1.00", "Ada"), 1);
    SetPref("HomeCurrency", AddToList(CurrencyRecord{.name = "Swiss franc", .code = "CHF"}));
    // Another partner's entry has the request id: it is not what this partner rejected.
    EXPECT_EQ(SaveRejectedTransaction("9130", 3, "B-50", "2.00", "Bo"), 1);

    int status = 0;
    EXPECT_THAT(RejectedCurrencies(Period(-1, status)), ElementsAre("EUR", "USD", "CHF"));
    EXPECT_EQ(status, 1);
}

// What each export leaves after an exception of the library, of either kind.
const CaughtAtBoundary kCaught[] = {
    {"MultiEntityDriver::RecordGeneralJournalEntry",
     [] {
         int entry = 0;
         return CreateNativeTransaction("9130", "", 1, 1, "", "03/14/2026", "", 1, 8, entry);
     },
     14, true},
    {"MultiEntityDriver::RemoveGeneralJournalEntry", [] { return DeleteNativeTransaction(1); }, 14, true},
    {"MultiEntityDriver::UpdateTransactionWithState", [] { return UpdateTransaction("1", "1", 1); }, 0, false},
    {"MultiEntityDriver::DoesTransactionExist", [] { return DoesTransactionExist("1", "1"); }, 0, true},
    {"MultiEntityDriver::GetListOfTxnTargetEntries", [] { return DoesTransactionIdExists(1); }, 0, true},
    {"MultiEntityDriver::GetListOfTxnTargetEntries", [] { return SendTransactionsToServiceandUpdateState(1, false); },
     14, true},
    {"MultiEntityDriver::SaveRejectedTransaction", [] { return SaveRejectedTransaction("1", 3, "R", "", ""); }, 14,
     true},
    {"MultiEntityDriver::DeleteRejectedTransaction", [] { return DeleteRejectedTransaction("R"); }, 14, true},
    {"MultiEntityDriver::GetAllRejectedTransaction",
     [] {
         int status = 0;
         EXPECT_EQ(TakeLocal(GetAllRejectedTransactionInJSON(status)), "");
         return status;
     },
     14, true},
    {"MultiEntityDriver::GetListOfTxnTargetEntries",
     [] {
         int status = 0;
         EXPECT_EQ(TakeLocal(GetTxnListForPeriodInJSON(status, 5)), "");
         return status;
     },
     14, true},
};

TEST_F(InterCompanyTransactions, AnExceptionIsLoggedAtTheBoundaryAndGivesTheNeutralValue)
{
    ExpectEachCaughtAtBoundary(kCaught);
}

void RecordSendAndList()
{
    int entry = 0, status = 0;
    CreateNativeTransaction("9130", "Travel", 7, 1250, "USD", "03/14/2026", "Kestrel", 3, 8, entry);
    SendTransactionsToServiceandUpdateState(entry, false);
    SendTransactionsToServiceandUpdateState(entry, true);
    UpdateTransaction("1", "1", 2);
    DoesTransactionExist("9130", "JE-00000001");
    DoesTransactionIdExists(entry);
    TakeLocal(GetTxnListForPeriodInJSON(status, 7));
    DeleteNativeTransaction(entry);
}

void RejectListAndDelete()
{
    int status = 0;
    SaveRejectedTransaction("9130", 9, "R-1", "40.00", "Bo");
    TakeLocal(GetAllRejectedTransactionInJSON(status));
    TakeLocal(GetTxnListForPeriodInJSON(status, -1));
    DeleteRejectedTransaction("R-1");
}

// The runner's inter-company story, told through the exports alone.
void TheInterCompanyStory()
{
    int status = 0, accountStatus = 0, entry = 0;
    CreateMERelation("9131", "Wren", 0, 3, "Due from", "Due to", 1, 2);
    TakeLocal(GetAllRelationsInJSON(status, accountStatus));
    UpdateRelationAccount("9131", "Due to", "Due from", 2, 1);
    TakeLocal(GetRelation(status, "9131", accountStatus));
    CreateNativeTransaction("9131", "Travel", 1, 48000, "USD", "03/14/2026", "Wren", 0, 8, entry);
    SendTransactionsToServiceandUpdateState(entry, false);
    SaveRejectedTransaction("9131", 9, "W-1", "125.00", "Wren");
    TakeLocal(GetAllRejectedTransactionInJSON(status));
    DeleteRejectedTransaction("W-1");
    TakeLocal(GetTxnListForPeriodInJSON(status, 30));
}

FAULT_SWEEP(InterCompanyTransactions,
            {.name = "TheInterCompanyStory",
             .arrange =
                 [] {
                     SetUpCompany();
                     Script("MultiEntityInterop::SendTransactionToService", 0);
                 },
             .act = TheInterCompanyStory},
            {.name = "RecordSendAndList", .arrange = SetUpCompany, .act = RecordSendAndList},
            {.name = "RejectListAndDelete", .arrange = SetUpCompany, .act = RejectListAndDelete});

} // namespace
