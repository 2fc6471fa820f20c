#include "standin/control/Company.h"
#include "standin/control/Log.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

using CompanyInfoTest = HostTest;

void SetAddressLine(int line, const char* text)
{
    auto& field = The<PrefsValues>().addressLines[line];
    field.fill('\0');
    std::strncpy(field.data(), text, field.size());
}

void FillCompany()
{
    OpenCompany();
    SetPref("CompanyName", "Caf\xE9 \"Bleu\" \\ Co");
    SetPref("EmailAddress", "books@cafe.example");
    SetPref("WebSiteAddress", "https://cafe.example/shop");
    SetPref("PhoneNumber", "555-0100");
    SetPref("FaxNumber", "555-0101");
    SetPref("SocSecNum", "12-3456789");
    SetPref("LegalName", "Cafe Bleu LLC");
    SetPref("LegalAddr1", "1 Quay St");
    SetPref("LegalAddr2", "Suite 4");
    SetPref("LegalCity", "Portside");
    SetPref("LegalState", short{0x143}); // only the low byte counts: 'C'
    SetPref("LegalZip", "90210");
    SetPref("LegalCountry", short{'U'});
    SetAddressLine(0, "Cafe Bleu");
    SetAddressLine(1, "1 Quay St");
    CurrentUser().admin = false;
}

const std::string kProduct = R"({"ProductInfo":{"MorvVersion":"Morvane Enterprise 2024"},)";
const std::string kUser = R"("DTUserIsAdmin":"false","DTUserIsOwner":"true"})"
                          "\n";

TEST_F(CompanyInfoTest, TheDocumentDescribesTheCompanyAndItsUser)
{
    FillCompany();
    ClearLog();
    EXPECT_EQ(TakeTask(GetCompanyInfo()),
              kProduct +
                  R"("CompanyInfo":{"Name":"Caf\u00E9 \"Bleu\" \\ Co","Email":"books@cafe.example",)"
                  R"("PhoneNum":"555-0100","FaxNum":"555-0101","SSNId":"12-3456789","LegalName":"Cafe Bleu LLC",)"
                  R"("Website":"https:\/\/cafe.example\/shop","Address":{"AddressLine0":"Cafe Bleu",)"
                  R"("AddressLine1":"1 Quay St","AddressLine2":"","AddressLine3":"","AddressLine4":""},)"
                  R"("LegalAddress":{"Address1":"1 Quay St","Address2":"Suite 4","City":"Portside","State":"C",)"
                  R"("Zip":"90210","Country":"U"}},)" +
                  kUser);
    EXPECT_THAT(Logged(), ElementsAre("ORCHID: get company and product information"));
    EXPECT_THAT(The<Log>().failedAssertions, IsEmpty());
}

TEST_F(CompanyInfoTest, AnAddressLineIsReadNoFurtherThanItsField)
{
    FillCompany();
    auto& field = The<PrefsValues>().addressLines[2];
    field.fill('x'); // no terminator in the field
    SetAddressLine(3, "next");
    const std::string json = TakeTask(GetCompanyInfo());
    EXPECT_NE(json.find("\"AddressLine2\":\"" + std::string(PrefsTag::kAddressLineWidth, 'x') + "\","),
              std::string::npos)
        << json;
}

TEST_F(CompanyInfoTest, AFailedReadingStillGivesEveryKey)
{
    struct Case
    {
        const char* failing;
        Fault fault;
        const char* error;
        std::string company;
    };
    const Case cases[] = {
        {"PrefsTag::GetAddressLine", Fault::Exception,
         "ORCHID: Failed to init company and product information : injected fault",
         R"("CompanyInfo":{"Name":"Bayview","Email":"","PhoneNum":"","FaxNum":"","SSNId":"","LegalName":"",)"
         R"("Website":"","Address":{"AddressLine0":"","AddressLine1":"","AddressLine2":"","AddressLine3":"",)"
         R"("AddressLine4":""},"LegalAddress":{"Address1":"","Address2":"","City":"","State":"","Zip":"",)"
         R"("Country":""}},)"},
        {"PrefsTag::GetLegalZip", Fault::Foreign, "ORCHID: Failed to init company and product information",
         R"("CompanyInfo":{"Name":"Bayview","Email":"","PhoneNum":"","FaxNum":"","SSNId":"","LegalName":"",)"
         R"("Website":"","Address":{"AddressLine0":"Bayview","AddressLine1":"","AddressLine2":"","AddressLine3":"",)"
         R"("AddressLine4":""},"LegalAddress":{"Address1":"","Address2":"","City":"Portside","State":"",)"
         R"("Zip":"","Country":""}},)"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.failing);
        OpenCompany();
        SetPref("CompanyName", "Bayview");
        SetPref("LegalCity", "Portside");
        SetAddressLine(0, "Bayview");
        ClearLog();
        The<Log>().failedAssertions.clear();
        Fail(test.failing, test.fault);
        EXPECT_EQ(TakeTask(GetCompanyInfo()), kProduct + test.company +
                                                  R"("DTUserIsAdmin":"true","DTUserIsOwner":"true"})"
                                                  "\n");
        EXPECT_THAT(LoggedErrors(), ElementsAre(test.error, "Could not Initialize company information"));
        EXPECT_THAT(The<Log>().failedAssertions, ElementsAre("Could not Initialize company information"));
        ClearFaults();
        CloseCompany();
    }
}

TEST_F(CompanyInfoTest, WithoutACompanyOnlyTheProductIsKnown)
{
    const std::string json = TakeTask(GetCompanyInfo());
    EXPECT_EQ(json.substr(0, json.find(',')), kProduct.substr(0, kProduct.size() - 1));
    EXPECT_NE(json.find(R"("Name":"","Email":"")"), std::string::npos) << json;
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("ORCHID: Failed to init company and product information : no company file is open",
                            "Could not Initialize company information"));
    EXPECT_THAT(The<Log>().failedAssertions, ElementsAre("Could not Initialize company information"));
}

FAULT_SWEEP(CompanyInfo, {.name = "Document", .arrange = FillCompany, .act = [] { TakeTask(GetCompanyInfo()); }});

} // namespace
