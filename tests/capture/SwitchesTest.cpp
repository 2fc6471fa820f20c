#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Preferences.h"
#include "standin/control/RealmUsers.h"
#include "standin/control/Users.h"
#include "tessara/capture.h"
#include "tests/capture/CaptureCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

using CaptureSwitches = HostTest;

TEST_F(CaptureSwitches, AFeatureIsUsedOnlyWhenItsFlagIsActive)
{
    OpenCompany();
    EXPECT_EQ(IsSNSFeatureUsed(SNS_ALL_FEATURES), 0);
    SetCompanyPreference("DOCUMENT_MANAGEMENT_FLAG", "ACTIVE");
    EXPECT_EQ(IsSNSFeatureUsed(SNS_ALL_FEATURES), 1);
    EXPECT_EQ(IsSNSFeatureUsed(SNS_DOCUMENTS), 1);
    for (const char* value : {"", "IN_ACTIVE", "active"})
    {
        SetCompanyPreference("BILL_MANAGEMENT_FLAG", value);
        EXPECT_EQ(IsSNSFeatureUsed(SNS_BILLS), 0) << value;
    }
    EXPECT_EQ(IsSNSFeatureUsed(static_cast<SNSFeatures>(4)), 0);
}

TEST_F(CaptureSwitches, AllThreeCanOnlyBeSwitchedOffTogether)
{
    OpenCompany();
    EXPECT_EQ(SetSNSFeatureFlagToDB(true, SNS_ALL_FEATURES), 0);
    EXPECT_FALSE(CompanyPreference("RECEIPT_MANAGEMENT_FLAG"));
    EXPECT_EQ(SetSNSFeatureFlagToDB(true, SNS_RECEIPTS), 1);
    EXPECT_EQ(CompanyPreference("RECEIPT_MANAGEMENT_FLAG"), "ACTIVE");
    EXPECT_EQ(SetSNSFeatureFlagToDB(true, static_cast<SNSFeatures>(4)), 0);

    EXPECT_EQ(SetSNSFeatureFlagToDB(false, SNS_ALL_FEATURES), 1);
    for (const char* key : {"RECEIPT_MANAGEMENT_FLAG", "BILL_MANAGEMENT_FLAG", "DOCUMENT_MANAGEMENT_FLAG"})
        EXPECT_EQ(CompanyPreference(key), "IN_ACTIVE") << key;
    CloseCompany();
    EXPECT_EQ(SetSNSFeatureFlagToDB(true, SNS_BILLS), 0);
}

TEST_F(CaptureSwitches, TheAddDocumentsSwitchIsReadOnce)
{
    The<Configuration>().switches[{"ADD_DOCS", "FeatureEnabled"}] = true;
    EXPECT_TRUE(IsAddDocFeatureEnabled());
    The<Configuration>().switches.clear();
    EXPECT_TRUE(IsAddDocFeatureEnabled());
    EXPECT_EQ(CallCount("KillSwitchHelper::IsFeatureEnabled"), 1u);
}

TEST_F(CaptureSwitches, TheAdministratorAccountantsAndFullAccessRolesSeeEveryDocument)
{
    OpenCompany();
    EXPECT_TRUE(ShowAllDocuments());
    AddUser({.name = "Kim", .roleIds = {7, 1}});
    AddUser({.name = "Lee", .roleIds = {8}});
    AddUser({.name = "Max", .roleIds = {7}});
    The<RoleEntitlements>().fullAccess = {8};
    LogIn("Kim");
    EXPECT_TRUE(ShowAllDocuments());
    LogIn("Lee");
    EXPECT_TRUE(ShowAllDocuments());
    LogIn("Max");
    EXPECT_FALSE(ShowAllDocuments());
    SetMultiUser();
    EXPECT_TRUE(IsInMultiUserMode());
}

TEST_F(CaptureSwitches, AUserWhoMayNotChangeBillsIsWarned)
{
    OpenCompany();
    EXPECT_FALSE(ShowBillsPermissionWarningMessage());
    LogIn("Kim");
    EXPECT_FALSE(ShowBillsPermissionWarningMessage());
    EXPECT_EQ(CallCount("MorvWarnMsgO"), 0u);
    DenyFeature(ProgramFeature::Bills, UserAction::Modify);
    EXPECT_TRUE(ShowBillsPermissionWarningMessage());
    EXPECT_EQ(CallCount("MorvWarnMsgO"), 1u);
}

TEST_F(CaptureSwitches, AScriptGoesToTheWindowsPage)
{
    ExecuteJS("show('Caf\xE9')");
    EXPECT_EQ(LastCallTo("SNSNativeInterop::ExecuteJS"), Texts{"show('Caf\xE9')"});
    Fail("SNSNativeInterop::ExecuteJS", Fault::Exception);
    ExecuteJS("x");
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("Error during Invoking of JavaScript")));
}

FAULT_SWEEP(CaptureSwitches, {.name = "Switches",
                              .arrange = [] { OpenCompany(); },
                              .act =
                                  [] {
                                      IsSNSFeatureUsed(SNS_ALL_FEATURES);
                                      SetSNSFeatureFlagToDB(false, SNS_ALL_FEATURES);
                                      IsAddDocFeatureEnabled();
                                      IsInMultiUserMode();
                                      ShowAllDocuments();
                                      ShowBillsPermissionWarningMessage();
                                      ExecuteJS("x");
                                  }});

} // namespace
