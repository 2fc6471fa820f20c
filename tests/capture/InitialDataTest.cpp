/*
 * Tests the data that the capture window loads when it starts: one reply holding the lists and the
 * preferences, and the closing date on its own. KeysOf reduces the big reply to its outer keys,
 * which are compared with kParts, while single parts are checked by their text. The same requests
 * are made with and without an open company, and with a fault in the preferences, to show how each
 * part reports its own success or failure.
 */
#include "src/foundation/Json.h"
#include "standin/control/Company.h"
#include "standin/control/Preferences.h"
#include "tessara/capture.h"
#include "tests/capture/CaptureCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

using CaptureInitialData = HostTest;

// The property tree keeps its children in the order read and keeps repeated keys, so a part that
// is missing, doubled or moved changes the result.
std::vector<std::string> KeysOf(const std::string& reply)
{
    const boost::property_tree::ptree tree = ReadJson(reply);
    std::vector<std::string> keys;
    for (const auto& [key, _] : tree)
        keys.push_back(key);
    return keys;
}

// The order counts, since the vectors are compared element by element.
const std::vector<std::string> kParts = {"VendorsData",
                                         "JobsData",
                                         "ClassesData",
                                         "BankAccountsData",
                                         "CreditCardsAccountsData",
                                         "ChartOfAccountsData",
                                         "AccountsPayableData",
                                         "PreferencesData"};

// Without an open company there are no preferences; each part says that it failed, and none is missing.
TEST_F(CaptureInitialData, WithNoCompanyOpenEveryPartFailsInItsPlace)
{
    const std::string reply = Take(SNSGetInitData());
    EXPECT_EQ(KeysOf(reply), kParts);
    EXPECT_THAT(reply,
                HasSubstr("\"PreferencesData\":{\"Preferences\":\"\",\"Success\":\"Failed\",\"ErrorCode\":\"2\"}"));
    EXPECT_THAT(reply, HasSubstr("\"VendorsData\":{\"Vendors\":\"[]\",\"Success\":\"Failed\",\"ErrorCode\":\"2\"}"));
}

TEST_F(CaptureInitialData, TheWindowGetsItsListsAndTheCompanysPreferences)
{
    OpenCaptureCompany();
    const std::string reply = Take(SNSGetInitData());
    EXPECT_EQ(KeysOf(reply), kParts);
    // The expected text runs to the end of the reply, which also shows that the preferences come
    // last. The 14 is the BillDueDateDelay that OpenCaptureCompany set.
    EXPECT_THAT(reply, HasSubstr("\"PreferencesData\":{\"Preferences\":{\"General\":{\"CompanyName\":\"Zo\xEB & "
                                 "Daughters\"},\"Bills\":{\"DueDaysAfterReceipt\":\"14\"}},\"Success\":\"Successful\","
                                 "\"ErrorCode\":\"0\"}}\n"));
    EXPECT_THAT(reply, HasSubstr("\"JobsData\":{\"Jobs\":[{\"Name\":\"Ada:Roof\",\"Id\":\"4\"}],\"Success\""));
    // Of the account lists, the payable accounts, kind 5, are asked for last.
    EXPECT_EQ(LastCallTo("SNSTxnWorker::getAccounts"), Texts{"5"});

    // An exception gives code 3, where missing preferences gave 2; the text stays empty in both
    // cases.
    Fail("PrefsTag::GetCompanyName", Fault::Exception);
    EXPECT_THAT(Take(SNSGetInitData()),
                HasSubstr("\"PreferencesData\":{\"Preferences\":\"\",\"Success\":\"Failed\",\"ErrorCode\":\"3\"}"));
}

TEST_F(CaptureInitialData, TheClosingDateIsZeroWhenThereIsNone)
{
    EXPECT_EQ(Take(SNSGetClosingDate()), "{\"NativeResponse\":{\"Date\":{\"Day\":\"0\",\"Month\":\"0\",\"Year\":\"0\"},"
                                         "\"Success\":\"Failed\",\"ErrorCode\":\"2\"}}\n");
    // The date is zero here too, but the reply is a success: only Success and ErrorCode tell a
    // company without a closing date from no company at all.
    OpenCompany();
    EXPECT_EQ(Take(SNSGetClosingDate()), "{\"NativeResponse\":{\"Date\":{\"Day\":\"0\",\"Month\":\"0\",\"Year\":\"0\"},"
                                         "\"Success\":\"Successful\",\"ErrorCode\":\"0\"}}\n");
    SetPref("CurrentClosingDate", "2023-12-31");
    EXPECT_EQ(Take(SNSGetClosingDate()), "{\"NativeResponse\":{\"Date\":{\"Day\":\"31\",\"Month\":\"12\",\"Year\":"
                                         "\"2023\"},\"Success\":\"Successful\",\"ErrorCode\":\"0\"}}\n");
}

FAULT_SWEEP(CaptureInitialData,
            {.name = "InitialData", .arrange = [] { OpenCaptureCompany(); }, .act = [] { Take(SNSGetInitData()); }},
            {.name = "ClosingDate", .arrange = [] { OpenCompany(); }, .act = [] { Take(SNSGetClosingDate()); }});

} // namespace
