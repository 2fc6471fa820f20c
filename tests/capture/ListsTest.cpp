/*
 * Tests the exports that each return one list: accounts and users chosen by a kind, terms, and
 * classes. Every reply is a named object holding name and id pairs followed by a success flag and
 * a code. The tests compare these texts with the records added to the company, and use the journal
 * to see what the library was asked. Faults and an untouched company show how an empty list, a
 * failed one and a refused one differ only in their flag and code.
 */
#include "standin/control/Lists.h"
#include "standin/control/Company.h"
#include "standin/control/Preferences.h"
#include "tessara/capture.h"
#include "tests/capture/CaptureCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

using CaptureLists = HostTest;

TEST_F(CaptureLists, EachListIsItsNamesAndIdsInTheCompanysOrder)
{
    OpenCompany();
    const int first = AddAccount({.name = "A", .type = AccntTypeType::AccountsPayable});
    // The bank account stands between the two payable ones, so the reply shows both that other
    // types are left out and that the order is kept.
    AddAccount({.name = "Bank", .type = AccntTypeType::Bank});
    const int second = AddAccount({.name = "B", .type = AccntTypeType::AccountsPayable});
    EXPECT_EQ(Take(SNSGetAccountsData(5)), "{\"AccountsPayableData\":{\"AccountsPayable\":[{\"Name\":\"A\",\"Id\":\"" +
                                               std::to_string(first) + "\"},{\"Name\":\"B\",\"Id\":\"" +
                                               std::to_string(second) +
                                               "\"}],\"Success\":\"Successful\",\"ErrorCode\":\"0\"}}\n");
}

TEST_F(CaptureLists, TheKindChoosesTheKeysAndGoesToTheLibraryUnchanged)
{
    OpenCaptureCompany();
    struct Case
    {
        char* (*answer)(int);
        int kind;
        const char* start;
    };
    // Kinds 0 and 6 have keys of their own, and the other account kinds here fall under
    // ChartOfAccounts: -1 starts with Checking, 12 gives the expense account, and 1 finds nothing
    // in this company. For users, 11 gives jobs, while both 2 and 0 answer under Vendors, though 0
    // lists customers.
    const Case cases[] = {
        {SNSGetAccountsData, 0, "{\"BankAccountsData\":{\"BanksAccounts\":[{\"Name\":\"Checking\""},
        {SNSGetAccountsData, 6, "{\"CreditCardsAccountsData\":{\"CreditCardAccounts\":[{\"Name\":\"Visa\""},
        {SNSGetAccountsData, -1, "{\"ChartOfAccountsData\":{\"ChartOfAccounts\":[{\"Name\":\"Checking\""},
        {SNSGetAccountsData, 1, "{\"ChartOfAccountsData\":{\"ChartOfAccounts\":\"[]\""},
        {SNSGetAccountsData, 12, "{\"ChartOfAccountsData\":{\"ChartOfAccounts\":[{\"Name\":\"Office Supplies\""},
        {SNSGetUserData, 2, "{\"VendorsData\":{\"Vendors\":[{\"Name\":\"Caf\xE9 Lumi\xE8re\",\"Id\":\"1\"},"},
        {SNSGetUserData, 0, "{\"VendorsData\":{\"Vendors\":[{\"Name\":\"Ada\""},
        {SNSGetUserData, 11, "{\"JobsData\":{\"Jobs\":[{\"Name\":\"Ada:Roof\",\"Id\":\"4\"}]"},
    };
    for (const Case& each : cases)
    {
        EXPECT_THAT(Take(each.answer(each.kind)), StartsWith(each.start)) << each.kind;
        // The table mixes two exports, so the function pointer decides which library call to look
        // for.
        EXPECT_EQ(LastCallTo(each.answer == SNSGetUserData ? "SNSTxnWorker::getUsers" : "SNSTxnWorker::getAccounts"),
                  Texts{std::to_string(each.kind)});
    }
    EXPECT_EQ(Take(SNSGetTermsData()),
              "{\"TermsData\":{\"Terms\":[{\"Name\":\"Net 30\",\"Id\":\"1\"}],\"Success\":\"Successful\",\"ErrorCode\":"
              "\"0\"}}\n");
    EXPECT_EQ(Take(SNSGetClassesData()),
              "{\"ClassesData\":{\"Classes\":[{\"Name\":\"East\",\"Id\":\"1\"}],\"Success\":\"Successful\","
              "\"ErrorCode\":\"0\"}}\n");
}

// An empty list and a failed one both carry the text "[]", so a reader has to go by the code: 0
// for empty, 2 for a failed call, 3 for an exception.
TEST_F(CaptureLists, AnEmptyOrFailedListIsTheTextOfAnEmptyArray)
{
    OpenCompany();
    EXPECT_EQ(Take(SNSGetUserData(2)), "{\"VendorsData\":{\"Vendors\":\"[]\",\"Success\":\"Successful\",\"ErrorCode\":"
                                       "\"0\"}}\n");
    EXPECT_THAT(Logged(), Contains(HasSubstr("getUsersPtree:: Found 0 users")));
    Fail("SNSTxnWorker::getTerms");
    EXPECT_EQ(Take(SNSGetTermsData()),
              "{\"TermsData\":{\"Terms\":\"[]\",\"Success\":\"Failed\",\"ErrorCode\":\"2\"}}\n");
    Fail("SNSTxnWorker::getAccounts", Fault::Exception);
    EXPECT_EQ(Take(SNSGetAccountsData(0)),
              "{\"BankAccountsData\":{\"BanksAccounts\":\"[]\",\"Success\":\"Failed\",\"ErrorCode\":\"3\"}}\n");
}

TEST_F(CaptureLists, ClassesWithoutClassTrackingAreNotAsked)
{
    constexpr const char* kOff = "{\"ClassesData\":{\"Classes\":\"[]\",\"Success\":\"Failed\",\"ErrorCode\":\"7\"}}\n";
    EXPECT_EQ(Take(SNSGetClassesData()), kOff); // no company, no preferences
    OpenCompany();
    // OpenCompany alone does not turn class tracking on; OpenCaptureCompany does so by setting
    // UseClasses.
    EXPECT_EQ(Take(SNSGetClassesData()), kOff);
    EXPECT_EQ(CallCount("SNSTxnWorker::getClasses"), 0u);
}

// No company is opened, and the second call shows that the first leaves nothing behind that
// changes the answer.
TEST_F(CaptureLists, TheUserControlErrorIsFixed)
{
    constexpr const char* kError = "{\"Success\":\"Failed\",\"ErrorCode\":\"5\",\"NativeResponse\":\"\"}\n";
    EXPECT_EQ(Take(SNSGetUserControlError()), kError);
    EXPECT_EQ(Take(SNSGetUserControlError()), kError);
}

FAULT_SWEEP(CaptureLists, {.name = "Lists",
                           .arrange = [] { OpenCaptureCompany(); },
                           .act =
                               [] {
                                   // Kinds 0 and 11 are the bank accounts and the jobs, so each of
                                   // the four list exports is run once.
                                   Take(SNSGetAccountsData(0));
                                   Take(SNSGetClassesData());
                                   Take(SNSGetTermsData());
                                   Take(SNSGetUserData(11));
                               }});

} // namespace
