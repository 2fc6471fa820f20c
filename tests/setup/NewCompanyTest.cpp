#include "platform/host/SettingsLib/PrefsTag.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/SetUpTasks.h"
#include "standin/control/Variables.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

// The window puts one character in front of the document.
std::string Business(const std::string& attributes, const std::string& declaration = "<?xml version=\"1.0\"?>")
{
    return "\x01" + declaration + "<BusinessContact " + attributes + "/>";
}

std::string Text(std::string_view preference)
{
    return Pref(preference).Text();
}

std::string Line(int index)
{
    return The<PrefsValues>().addressLines[index].data();
}

class BusinessContact : public HostTest
{
protected:
    BusinessContact() { OpenCompany(); }

    bool Save(const std::string& attributes) { return SaveCompanyInfo(Business(attributes).c_str()); }
};

TEST_F(BusinessContact, TheAttributesBecomeTheCompanysPreferences)
{
    ASSERT_TRUE(Save(R"(BusinessName="Caf&#233; Noir" LegalName="Noir Ltd" Address1="1 Rue" Address2="Bldg 2" )"
                     R"(City="Lyon" State="12" StateName="RH" Zip="69001" Country="3" Phone="555-1" Fax="555-2" )"
                     R"(Email="a@noir.fr" Website="noir.fr" TaxId="12-3456789" IndustryName="Food" )"
                     R"(IndustryListID="77" TaxTypeForPaaf="LLC" RemindToLogin="yes" AdminEmailID="boss@noir.fr" )"
                     R"(RemindMeStartDate="03/01/2024" TovraSkipCount="2" HaveEmployees="true")"));
    const std::pair<const char*, const char*> expected[] = {
        {"CompanyName", "Caf\xE9 Noir"},
        {"LegalName", "Noir Ltd"},
        {"Addr1", "1 Rue"},
        {"LegalAddr2", "Bldg 2"},
        {"LegalCity", "Lyon"},
        {"State", "12"},
        {"LegalState", "12"},
        {"Zip", "69001"},
        {"LegalZip", "69001"},
        {"Country", "3"},
        {"EmpID", "12-3456789"},
        {"SocSecNum", ""},
        {"DisplayedIndustryName", "Food"},
        {"StarterIndustryId", "77"},
        {"CompanyTypeForPaaf", "LLC"},
        {"PhoneNumber", "555-1"},
        {"FaxNumber", "555-2"},
        {"EmailAddress", "a@noir.fr"},
        {"WebSiteAddress", "noir.fr"},
        {"TaxBegin", "1"},
        {"FiscalBegin", "1"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Text(name), value) << name;
    EXPECT_EQ(CompanyPreference("REMINDMETOLOGIN"), "yes");
    EXPECT_EQ(CompanyPreference("ADMINEMAILID"), "boss@noir.fr");
    EXPECT_EQ(CompanyPreference("TOVRA_REMINDMESTARTDATE"), "03/01/2024");
    EXPECT_EQ(CompanyPreference("TOVRA_SKIP_COUNT"), "2");
    EXPECT_EQ(The<ValueCache>().values["WelcomeScreen.HaveEmployees"].text, "true");
    EXPECT_EQ(Line(0), "1 Rue");
    EXPECT_EQ(Line(1), "Bldg 2");
    EXPECT_EQ(Line(2), "Lyon, RH 69001");
    EXPECT_EQ(LastCallTo("PrefsWriteAll"), Texts{"7"});
}

TEST_F(BusinessContact, TaxIdsAndCompanyTypes)
{
    struct Case
    {
        std::string attributes;
        std::string ssn, ein, form, type;
    };
    const Case cases[] = {
        {R"(TaxId="123-45-6789" CompanyType="3000")", "123-45-6789", "", "3", "3000"},
        {R"(TaxId="12-3456789" CompanyType="4000")", "", "12-3456789", "1613", "4000"},
        {R"(CompanyType="1255")", "", "", "1255", "1255"},
        {R"(Phone="1")", "", "", "0", "0"},
    };
    for (const Case& each : cases)
    {
        SetPref("SocSecNum", "");
        SetPref("EmpID", "");
        ASSERT_TRUE(Save(each.attributes));
        EXPECT_EQ(Text("SocSecNum"), each.ssn) << each.attributes;
        EXPECT_EQ(Text("EmpID"), each.ein) << each.attributes;
        EXPECT_EQ(Text("IncomeTaxForm"), each.form) << each.attributes;
        EXPECT_EQ(Text("BusType"), each.type) << each.attributes;
    }
    EXPECT_EQ(LastCallTo("SetUpIncomeTaxForm"), Texts{"0"});
}

TEST_F(BusinessContact, TheSignInFactsKeepTheirFlagsInPlace)
{
    struct Case
    {
        std::string attributes;
        std::optional<std::string> facts;
        std::optional<std::string> nonAdminCount;
    };
    const Case cases[] = {
        {R"(MaxSkipDays="7")", "12001070000001100R0000R00000000000000000000000", {}},
        {R"(MaxSkipDays="123")", "12001120000001100R0000R00000000000000000000000", {}},
        // No skip days still leaves the two places, so that later flags stay where they are read.
        {"", "12001000000001100R0000R00000000000000000000000", {}},
        {R"(NonAdminTovraSkipped="true" MaxSkipDays="15" HasUserCreatedRealm="TRUE")",
         "21001150110001000R0000R00000000000000000000000", "1"},
        {R"(HasUserCreatedRealm="TRUE")", "12001000000001000R0000R00000000000000000000000", {}},
        {R"(HasUserCreatedRealm="true")", std::nullopt, {}},
    };
    for (const Case& each : cases)
    {
        The<CompanyTexts>() = {};
        ASSERT_TRUE(Save(each.attributes));
        EXPECT_EQ(CompanyPreference("TOVRA_CF_FACTSDATA"), each.facts) << each.attributes;
        EXPECT_EQ(CompanyPreference("TOVRA_NON_ADMIN_SKIP_COUNT"), each.nonAdminCount) << each.attributes;
    }
}

TEST_F(BusinessContact, AShorterAddressLeavesNothingOfTheLongerOne)
{
    ASSERT_TRUE(Save(R"(Address1="1 Long Road" Address2="Unit 9" City="Leeds" State="4" StateName="WY" Zip="LS1")"));
    EXPECT_EQ(Line(2), "Leeds, WY LS1");
    ASSERT_TRUE(Save(R"(Address2="PO Box 3" City="York" Zip="YO1")"));
    EXPECT_EQ(Line(0), "PO Box 3");
    EXPECT_EQ(Line(1), "York, YO1");
    EXPECT_EQ(Line(2), "");
    EXPECT_EQ(Text("State"), "4"); // State 0 leaves the company's state alone

    const std::string city(60, 'c');
    ASSERT_TRUE(Save("City=\"" + city + "\" Zip=\"99\""));
    EXPECT_EQ(Line(0), city.substr(0, PrefsTag::kAddressLineWidth));
}

TEST_F(BusinessContact, WhatCannotBeReadWritesNothingAndFails)
{
    SetPref("CompanyName", "Kept");
    const std::string texts[] = {
        "", Business(R"(BusinessName="Lost")", ""),                  // no declaration: the element comes first
        "\x01<?xml version=\"1.0\"?><Other BusinessName=\"Lost\"/>", // some other element
        Business(R"(BusinessName="Lost)"),                           // not well-formed
    };
    for (const std::string& text : texts)
    {
        EXPECT_FALSE(SaveCompanyInfo(text.c_str())) << text;
        EXPECT_EQ(Text("CompanyName"), "Kept") << text;
    }
    EXPECT_FALSE(SaveCompanyInfo(nullptr));
    EXPECT_EQ(CallCount("PrefsWriteAll"), 0u);

    Fail("IXMLDOMNode::selectSingleNode", Fault::Status, 3);
    EXPECT_FALSE(Save(R"(BusinessName="Lost")"));
    EXPECT_EQ(Text("CompanyName"), "Kept");

    Fail("TransactionManager::BeginTransaction");
    EXPECT_FALSE(Save(R"(BusinessName="Lost")"));
}

class NewCompany : public HostTest
{
};

TEST_F(NewCompany, CreatingClosesTheOpenOneAndAppliesTheBusiness)
{
    OpenCompany();
    AddCustomer({.name = "Of the old file"});
    int excluded[] = {4, 9};
    ASSERT_TRUE(CreateCompany("C:\\Files\\Noir",
                              Business(R"(BusinessName="Noir" IndustryListID="77" )"
                                       R"(CompanyType="4000")")
                                  .c_str(),
                              excluded, 2, reinterpret_cast<HWND>(0x99)));
    EXPECT_EQ(CallOrder({"CloseSystem", "NewSystemWithPath"}), (Texts{"CloseSystem", "NewSystemWithPath"}));
    EXPECT_EQ(LastCallTo("NewSystemWithPath"), (Texts{"QuickSetup", "C:\\Files\\Noir.morvw", "Noir", "<null>", "0"}));
    EXPECT_EQ(The<CompanyState>().path, "C:\\Files\\Noir.morvw");
    EXPECT_EQ(FindInList(EdListTypeType::Names, "Of the old file"), 0);
    EXPECT_EQ(Text("CompanyName"), "Noir");
    EXPECT_EQ(Text("DockNewUserGuide"), "1");
    EXPECT_EQ(LastCallTo("CQkSetupMgr::ExcludeCOAAccounts"), (Texts{"77", "2", "4000", "4,9"}));
    EXPECT_EQ(CallCount("PrefCreateMessageTemplate"), 1u);
}

TEST_F(NewCompany, OnlyAFileThatCannotBeMadeIsAFailure)
{
    EXPECT_FALSE(CreateCompany(std::string(1256, 'p').c_str(), "", nullptr, 0, nullptr));
    EXPECT_TRUE(CreateCompany(std::string(1255, 'p').c_str(), "", nullptr, 0, nullptr));
    // The file exists even when its business information does not load.
    EXPECT_TRUE(CreateCompany("C:\\A", "\x01<broken", nullptr, 0, nullptr));
    Fail("CloseSystem");
    EXPECT_FALSE(CreateCompany("C:\\B", "", nullptr, 0, nullptr));
    ClearFaults();
    Fail("NewSystemWithPath");
    EXPECT_FALSE(CreateCompany("C:\\C", "", nullptr, 0, nullptr));
    ClearFaults();
    Fail("TransactionManager::BeginTransaction");
    EXPECT_TRUE(CreateCompany("C:\\D", Business(R"(BusinessName="D")").c_str(), nullptr, 0, nullptr));
    EXPECT_EQ(Text("CompanyName"), "D");
}

TEST_F(NewCompany, TheQuickSetUpWindowIsToldItsFolderAndPages)
{
    EXPECT_TRUE(QuickSetupInitializeMiscFields());
    ASSERT_TRUE(The<QuickSetup>().miscFields);
    EXPECT_EQ(The<QuickSetup>().miscFields->folder, The<QuickSetup>().companiesFolder);
    EXPECT_EQ(The<QuickSetup>().miscFields->country, "US");

    // However long the folder, the copy stays within its bounds.
    The<QuickSetup>().companiesFolder = "C:\\" + std::string(400, 'f');
    EXPECT_TRUE(QuickSetupInitializeMiscFields());
    EXPECT_EQ(The<QuickSetup>().miscFields->folder.size(), 257u);

    EXPECT_TRUE(GetADRContent("Recovery"));
    EXPECT_EQ(The<QuickSetup>().adrContent, The<QuickSetup>().adrPage);
    EXPECT_EQ(LastCallTo("GetADRContents"), Texts{"Recovery"});

    EXPECT_FALSE(GetQuickSetupEnteredExpressSetup());
    The<QuickSetup>().expressSetup = true;
    EXPECT_TRUE(GetQuickSetupEnteredExpressSetup());
}

FAULT_SWEEP(
    NewCompany,
    {.name = "Create",
     .act =
         [] {
             CreateCompany("C:\\Noir", Business(R"(BusinessName="Noir" City="Lyon")").c_str(), nullptr, 0, nullptr);
         }},
    {.name = "SaveInfo",
     .arrange = [] { OpenCompany(); },
     .act = [] { SaveCompanyInfo(Business(R"(BusinessName="Noir" MaxSkipDays="7")").c_str()); }},
    {.name = "MiscFields", .act = [] { QuickSetupInitializeMiscFields(), GetADRContent("x"); }, .mayThrow = true});

} // namespace
