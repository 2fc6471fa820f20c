#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/PaymentsActivation.h"
#include "standin/control/Payroll.h"
#include "standin/control/Preferences.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

#include <functional>

namespace {

class CompanyInformation : public HostTest
{
protected:
    CompanyInformation() { OpenCompany(); }
};

TEST_F(CompanyInformation, TheCompanyTypeIsNamedByItsBusinessCode)
{
    const std::pair<short, const char*> cases[] = {
        {3, "Sole Proprietorship"},
        {1000, "Corporation"},
        {1255, "S Corporation"},
        {1613, "Partnership or LLP"},
        {2000, "Non-Profit"},
        {2500, "Ret of Priv Foundn"},
        {2800, "Business Tx Ret"},
        {3000, "Single-Member LLC (Form-1040)"},
        {4000, "Multi-Member LLC (Form-1065)"},
        {0, "Other / None"},
        {9990, "Other / None"},
    };
    for (const auto& [code, text] : cases)
    {
        SetPref("BusType", code);
        EXPECT_EQ(TakeLocal(GetCompanyType()), text) << code;
    }
}

TEST_F(CompanyInformation, TheLegalAddressKeepsAPlaceForEveryField)
{
    SetPref("LegalAddr1", "12 Elm Street");
    SetPref("LegalCity", "Wheeling");
    SetPref("LegalState", StateCode("West Virginia"));
    SetPref("LegalZip", "26003");
    EXPECT_EQ(TakeLocal(GetLegalAddress()), "12 Elm Street^^Wheeling^West Virginia^26003");
    SetPref("LegalAddr2", "Suite 4");
    SetPref("LegalState", 0);
    EXPECT_EQ(TakeLocal(GetLegalAddress()), "12 Elm Street^Suite 4^Wheeling^^26003");
}

TEST_F(CompanyInformation, FactsReadBackWhatTheCompanyKeeps)
{
    SetPref("DisplayedIndustryName", "Construction");
    SetPref("PhoneNumber", "555-0100");
    SetMyCompanyName("Rock Castle");
    EXPECT_EQ(CompanyPreference("COMPANYNAME"), "Rock Castle");
    EXPECT_EQ(TakeLocal(GetMyCompanyName()), "Rock Castle");
    EXPECT_EQ(TakeLocal(GetIndustryName()), "Construction");
    EXPECT_EQ(TakeLocal(GetPhoneNumber()), "555-0100");
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("SetuptaskDataMgr::SetMyCompany completed"));
    EXPECT_FALSE(IsSampleCompanyFile());
    SetPref("CurrentFileIsSample", true);
    EXPECT_TRUE(IsSampleCompanyFile());
}

TEST_F(CompanyInformation, PreferencesByKeyAnswerNullOrFalseWhenTheHostFails)
{
    EXPECT_EQ(GetCFPreferenceValues("NEVERWRITTEN"), nullptr);
    EXPECT_TRUE(SetCFPreferenceValues("Setup.Step", "3"));
    EXPECT_TRUE(SetCFPreferenceValues("Setup.Blank", ""));
    EXPECT_EQ(TakeLocal(GetCFPreferenceValues("setup.step")), "3");
    EXPECT_EQ(TakeLocal(GetCFPreferenceValues("Setup.Blank")), "");
    Fail("DBPreferences::SetCompanyDBPreference");
    EXPECT_FALSE(SetCFPreferenceValues("Setup.Step", "4"));
    CloseCompany();
    EXPECT_EQ(GetCFPreferenceValues("Setup.Step"), nullptr);
}

TEST_F(CompanyInformation, TheCompanyNameSetterLogsAnExceptionAndGoesOn)
{
    Fail("PrefsTag::WriteDBPreferences", Fault::Exception);
    SetMyCompanyName("Rock Castle");
    EXPECT_THAT(LoggedErrors(), ElementsAre("Exception in SetMyCompanyName - failed to execute"));
    EXPECT_EQ(CompanyPreference("COMPANYNAME"), std::nullopt);
}

TEST_F(CompanyInformation, ThePaymentsActivationStateIsStoredAndTheHomePageRefreshedEachTime)
{
    SetCompanyState("ACTIVE");
    SetMerchantOrderID("MO-77");
    SetPaafMerchantOrderID(123456789);
    SetVantorEmail("owner@example.com");
    SetVantorPaymentInfoFromESI();
    EXPECT_EQ(CompanyPreference("PAAF.COMPANYSTATE"), "ACTIVE");
    EXPECT_EQ(CompanyPreference("PAAF.MERCHANTORDERID"), "MO-77");
    EXPECT_EQ(Pref("PaafMerOrderId").As<LONG>(), 123456789);
    EXPECT_EQ(Pref("VantorEmail").Text(), "owner@example.com");

    SetPaafStatusFromESI(3);
    SetPaafStatusFromESI(3);
    EXPECT_EQ(The<PaymentsActivation>().storedStatus, 3);
    EXPECT_EQ(CommandTextsRun(),
              std::vector<std::string>(2, "morvw:RefreshHomePage?bRefreshHomePage=HOMEPAGE_REFRESH"));
    EXPECT_EQ(GetPaafStatus(), 3);
    EXPECT_EQ(GetMorvPaafStatus(), 3);
    SetMultiUser();
    EXPECT_EQ(GetPaafStatus(), 0);
    EXPECT_EQ(GetMorvPaafStatus(), 0);
}

TEST_F(CompanyInformation, PaymentsActivationIsOfferedBeforeVersionTwentyFour)
{
    for (const auto& [version, offered] : {std::pair{23, true}, {24, false}, {34, false}})
    {
        The<Installation>().majorVersion = version;
        EXPECT_EQ(IsPaaFEnabled(), offered) << version;
    }
}

// Without a company, or without memory for the copy, no getter reaches a handle or a block it does not have.
TEST_F(CompanyInformation, TextGettersAnswerEmptyWithoutACompanyAndNullWithoutMemory)
{
    const std::function<char*()> getters[] = {GetMyCompanyName, GetCompanyType, GetIndustryName, GetPhoneNumber,
                                              GetLegalAddress};
    SetPref("BusType", 1000);
    Fail("LocalAlloc");
    for (const auto& get : getters)
        EXPECT_EQ(get(), nullptr);
    ClearFaults();
    CloseCompany();
    for (const auto& get : getters)
        EXPECT_EQ(TakeLocal(get()), "");
    SetMyCompanyName("Nobody");
    SetPaafStatusFromESI(2);
    EXPECT_EQ(GetPaafStatus(), 0);
    EXPECT_FALSE(IsSampleCompanyFile());
    EXPECT_EQ(The<PaymentsActivation>().storedStatus, std::nullopt);
}

FAULT_SWEEP(CompanyInformation, {.name = "Facts",
                                 .arrange = [] { OpenCompany(); },
                                 .act =
                                     [] {
                                         SetMyCompanyName("Rock Castle");
                                         TakeLocal(GetMyCompanyName());
                                         TakeLocal(GetLegalAddress());
                                         TakeLocal(GetCFPreferenceValues("COMPANYNAME"));
                                         SetPaafStatusFromESI(1);
                                     },
                                 .mayThrow = true});

} // namespace
