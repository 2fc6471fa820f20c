#include "src/identity/expiry/TokenExpiry.h"
#include "standin/control/Company.h"
#include "standin/control/Messages.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

namespace {

using TokenExpiry = HostTest;

void AddRow(const char* name, const char* value, const char* condition = "true")
{
    AddMessage({.context = name, .value = value, .condition = condition});
}

TEST_F(TokenExpiry, TheFirstHardExpiryInForceThatIsNotAcknowledgedCounts)
{
    OpenCompany();
    EXPECT_FALSE(IsTokenExpiredViaOCD(false));
    EXPECT_EQ(GetExpiryType(), 0);
    EXPECT_EQ(TakeLocal(GetVersionValue()), "");

    AddRow("OAuth2HardExpiry", "v0", "false");
    AddRow("OAuth2HardExpiry", "v1");
    AddRow("OAuth2HardExpiry", "v2");
    EXPECT_EQ(TakeLocal(GetOCDVersionValueFromMessageDB(false)), "v1");
    EXPECT_TRUE(IsTokenExpiredViaOCD(false));
    EXPECT_EQ(TakeLocal(GetVersionValue()), "v1");
    EXPECT_EQ(GetExpiryType(), 2);
    EXPECT_THAT(LastCallTo("IMessageDatabase::Query"), ElementsAre("OAuth2HardExpiry", "Information", "", "258"));

    // Acknowledged, whatever its case, the row is passed over: for this user only.
    SetVersionToDB("V1", false);
    EXPECT_EQ(UserPreference("TOKENEXPIRED"), "V1");
    EXPECT_TRUE(IsTokenExpiredViaOCD(false));
    EXPECT_EQ(TakeLocal(GetVersionValue()), "v2");
    EXPECT_EQ(TakeLocal(GetOCDVersionValueFromMessageDB(false)), "v1") << "the version in force all the same";
    LogIn("Clerk");
    EXPECT_TRUE(IsTokenExpiredViaOCD(false));
    EXPECT_EQ(TakeLocal(GetVersionValue()), "v1");
}

TEST_F(TokenExpiry, OnceAcknowledgedTheExpiryIsGoneButItsVersionAndTypeStay)
{
    OpenCompany();
    AddRow("PaymentOAuth2HardExpiry", "p1");
    AddRow("OAuth2HardExpiry", "p1");
    EXPECT_TRUE(IsTokenExpiredViaOCD(true));
    SetVersionToDB("p1", true);
    EXPECT_EQ(CompanyPreference("PAYMENTTOKENEXPIRED"), "p1");
    EXPECT_FALSE(IsTokenExpiredViaOCD(true));
    EXPECT_EQ(TakeLocal(GetVersionValue()), "p1");
    EXPECT_EQ(GetExpiryType(), 2);
    EXPECT_TRUE(IsTokenExpiredViaOCD(false)) << "the core identity is acknowledged apart";

    SetVersionToDB(nullptr, false);
    EXPECT_EQ(UserPreference("TOKENEXPIRED"), std::nullopt);
}

TEST_F(TokenExpiry, ADatabaseFailureIsNoExpiryAndForgetsTheVersion)
{
    OpenCompany();
    AddRow("OAuth2HardExpiry", "v1");
    EXPECT_TRUE(IsTokenExpiredViaOCD(false));
    Fail("IMessageDatabase::Query");
    EXPECT_FALSE(IsTokenExpiredViaOCD(false));
    EXPECT_EQ(TakeLocal(GetVersionValue()), "");
    EXPECT_EQ(TakeLocal(GetOCDVersionValueFromMessageDB(false)), "");
    EXPECT_EQ(GetNumberOfDaysForTokenAlert(false), 0);
    EXPECT_EQ(GetExpiryType(), 2);
    EXPECT_THAT(LoggedErrors(), IsEmpty()) << "these readers fail quietly";
}

TEST_F(TokenExpiry, OnlyTheVersionReaderSwallowsFailuresThatAreNotTheDatabases)
{
    OpenCompany();
    AddRow("OAuth2HardExpiry", "v1");
    AddRow("TokenAlertDays", "7");
    Fail("AppFW::IConditionEvaluator::Evaluate", Fault::Exception);
    EXPECT_THROW(IsTokenExpiredViaOCD(false), std::exception);
    EXPECT_THROW(GetNumberOfDaysForTokenAlert(false), std::exception);
    EXPECT_EQ(TakeLocal(GetOCDVersionValueFromMessageDB(false)), "");
    ClearFaults();
    Fail("DBPreferences::GetUserDBPreference", Fault::Exception);
    EXPECT_THROW(IsTokenExpiredViaOCD(false), std::exception) << "the acknowledged version cannot be read";
    EXPECT_EQ(GetExpiryType(), 0);
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(TokenExpiry, WithoutAConditionEvaluatorNoRowApplies)
{
    OpenCompany();
    AddRow("OAuth2HardExpiry", "v1");
    AddRow("TokenAlertDays", "7");
    Fail("Util::SystemObjectRegistrar::Find");
    EXPECT_FALSE(IsTokenExpiredViaOCD(false));
    EXPECT_EQ(GetNumberOfDaysForTokenAlert(false), 0);
}

TEST_F(TokenExpiry, TheAlertDaysAreTheFirstNumberInForce)
{
    OpenCompany();
    AddRow("TokenAlertDays", "30", "false");
    AddRow("TokenAlertDays", "7");
    AddRow("PaymentTokenAlertDays", "x7");
    EXPECT_EQ(GetNumberOfDaysForTokenAlert(false), 7);
    EXPECT_EQ(GetNumberOfDaysForTokenAlert(true), 0);
    AddRow("PaymentTokenAlertDays", " 14 days");
    EXPECT_EQ(GetNumberOfDaysForTokenAlert(true), 0) << "the first row in force decides";
}

// Where a condition does not hold, its row's value is never read, so one that cannot be read is passed over with the
// row. The expiry check alone reads each value first, to pass over a version already acknowledged.
TEST_F(TokenExpiry, OnlyTheExpiryCheckReadsAValueBeforeItsCondition)
{
    OpenCompany();
    for (const auto& [rowName, value] : {std::pair{"TokenAlertDays", "7"}, std::pair{"OAuth2HardExpiry", "v7"}})
    {
        AddMessage({.context = rowName, .name = "unreadable", .value = "v0", .condition = "false"});
        AddMessage({.context = rowName, .name = "in force", .value = value, .condition = "true"});
    }
    OnCall("IMessageRecord::GetValue",
           [](const Values& arguments) { return arguments.at(0).Text() == "unreadable" ? Values{E_FAIL} : Values{}; });
    EXPECT_EQ(GetNumberOfDaysForTokenAlert(false), 7);
    EXPECT_EQ(TakeLocal(GetOCDVersionValueFromMessageDB(false)), "v7");
    EXPECT_THAT(CallsTo("IMessageRecord::GetValue"), ElementsAre(ElementsAre("in force"), ElementsAre("in force")));

    EXPECT_FALSE(IsTokenExpiredViaOCD(false)) << "the unreadable value ends the check";
    EXPECT_THAT(LastCallTo("IMessageRecord::GetValue"), ElementsAre("unreadable"));
}

TEST_F(TokenExpiry, TheSwitchesReadOneRowEach)
{
    TokenExpiryViaOCD* expiry = TokenExpiryViaOCD::GetInstance();
    OCDToUseECRAPIOrNot* ecr = OCDToUseECRAPIOrNot::GetInstance();
    EXPECT_FALSE(expiry->GetHardExpiryKillSwitchFlag(false));
    EXPECT_TRUE(ecr->GetOcdValueForECRApi());

    AddRow("OAuth2ExpiryKillSwitch", "TRUE");
    AddRow("PaymentsOAuth2ExpiryKillSwitch", "true");
    AddRow("CanuseECRAPI", "FALSE");
    EXPECT_TRUE(expiry->GetHardExpiryKillSwitchFlag(false));
    EXPECT_FALSE(expiry->GetHardExpiryKillSwitchFlag(true)) << "only in capitals";
    EXPECT_FALSE(ecr->GetOcdValueForECRApi());
    EXPECT_THAT(LastCallTo("IMessageDatabase::Lookup"), ElementsAre("CanuseECRAPI", "Information", "256"));

    Fail("IMessageDatabase::Lookup");
    EXPECT_FALSE(expiry->GetHardExpiryKillSwitchFlag(false));
    EXPECT_TRUE(ecr->GetOcdValueForECRApi());
    ClearFaults();
    Fail("IMessageDatabase::Lookup", Fault::Exception);
    EXPECT_FALSE(expiry->GetHardExpiryKillSwitchFlag(false));
    const auto errors = LoggedErrors();
    ASSERT_THAT(errors, SizeIs(3));
    EXPECT_THAT(errors[0], StartsWith("Unrecoverable Error : FileName=TokenExpiry, Methodname="
                                      "GetHardExpiryKillSwitchFlag ErrorCode=80004005 ErrorMessage="));
    EXPECT_THAT(errors[1], StartsWith("Unrecoverable Error : Filename=TokenExpiry, Methodname=GetOcdValueForECRApi, "
                                      "ErrorCode=80004005, ErrorMessage="));
    EXPECT_EQ(errors[2], "Unrecoverable Error : FileName=TokenExpiry, Methodname=GetHardExpiryKillSwitchFlag");
}

FAULT_SWEEP(TokenExpiry, {.name = "Check",
                          .arrange =
                              [] {
                                  OpenCompany();
                                  AddRow("OAuth2HardExpiry", "v1");
                                  AddRow("TokenAlertDays", "7");
                                  AddRow("CanuseECRAPI", "FALSE");
                              },
                          .act =
                              [] {
                                  IsTokenExpiredViaOCD(false);
                                  SetVersionToDB("v1", false);
                                  IsTokenExpiredViaOCD(true);
                                  GetNumberOfDaysForTokenAlert(false);
                                  TakeLocal(GetOCDVersionValueFromMessageDB(false));
                                  TakeLocal(GetVersionValue());
                                  TokenExpiryViaOCD::GetInstance()->GetHardExpiryKillSwitchFlag(false);
                                  OCDToUseECRAPIOrNot::GetInstance()->GetOcdValueForECRApi();
                              },
                          .mayThrow = true});

} // namespace
