#include "standin/control/Machine.h"
#include "standin/control/Registry.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

using InstalledVersions = HostTest;

constexpr const char* kProduct = "SOFTWARE\\Pellion\\Morvane";

struct Found
{
    bool status;
    std::string document;
};

Found Versions(bool oneLevel)
{
    wchar_t* document = reinterpret_cast<wchar_t*>(0x1);
    const bool status = GetInstalledMorvVersionsAsJson(document, oneLevel);
    return {status, TakeBstr(document)};
}

std::string Element(const char* major, const char* minor)
{
    return std::string(R"({"MajorVersion":")") + major + R"(","MinorVersion":")" + minor + "\"}";
}

std::string Document(const std::vector<std::string>& elements)
{
    std::string text = R"({"MorvVersionInfoList":[)";
    for (std::size_t index = 0; index < elements.size(); ++index)
        text += (index ? "," : "") + elements[index];
    return text + "]}\n";
}

void InstallBothViews()
{
    SetRegistryText(RegistryView::Bits64, kProduct, "MorvVersion", "34.1.5012");
    SetRegistryText(RegistryView::Bits64, std::string(kProduct) + "\\33.0", "MorvVersion", "33.0.4012");
    SetRegistryText(RegistryView::Bits64, std::string(kProduct) + "\\33.0\\Accountant", "MorvVersion", "33.9.4100");
    SetRegistryText(RegistryView::Bits64, std::string(kProduct) + "\\34.0", "Other", "34.0.1");
    SetRegistryText(RegistryView::Bits32, std::string(kProduct) + "\\31.0", "MorvVersion", "31.0.2000");
}

TEST_F(InstalledVersions, TheSearchGoesDepthFirstThroughBothViews)
{
    InstallBothViews();
    const Found oneLevel = Versions(true);
    EXPECT_TRUE(oneLevel.status);
    EXPECT_EQ(oneLevel.document, Document({Element("34", "1.5"), Element("33", "0.4"), Element("31", "0.2")}));

    const Found everything = Versions(false);
    EXPECT_TRUE(everything.status);
    EXPECT_EQ(everything.document,
              Document({Element("34", "1.5"), Element("33", "0.4"), Element("33", "9.4"), Element("31", "0.2")}));
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(InstalledVersions, ShortTextsMakeNoElement)
{
    SetRegistryText(RegistryView::Bits32, kProduct, "MorvVersion", "34.0.1");
    SetRegistryText(RegistryView::Bits32, std::string(kProduct) + "\\Old", "MorvVersion", "9.0");
    const Found none = Versions(false);
    EXPECT_EQ(none.document, "<null>");
    EXPECT_TRUE(none.status) << "the 32-bit view's status counts, though the 64-bit one has no product key";

    SetRegistryText(RegistryView::Bits64, kProduct, "MorvVersion", "33.0.4012");
    const Found found = Versions(false);
    EXPECT_TRUE(found.status);
    EXPECT_EQ(found.document, Document({Element("33", "0.4")}));
}

TEST_F(InstalledVersions, TheStatusIsTheLastViewsEvenWithADocument)
{
    SetRegistryText(RegistryView::Bits64, kProduct, "MorvVersion", "34.1.5012");
    ClearLog();
    const Found found = Versions(true);
    EXPECT_FALSE(found.status);
    EXPECT_EQ(found.document, Document({Element("34", "1.5")}));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MorvRegistryDataHelper::GetInstalledMorvVersionsFromReg::Error in reading HKLM registry "
                            "key. Error Code : 2",
                            "MorvRegistryDataHelper::GetInstalledMorvVersionsAsJson::failed to fetched Morv versions "
                            "from registry"));

    The<Machine>().bits64 = false;
    EXPECT_TRUE(Versions(true).status) << "a 32-bit Windows has one view";
}

TEST_F(InstalledVersions, AFailingSearchKeepsWhatItFound)
{
    InstallBothViews();
    Fail("RegQueryInfoKeyA", Fault::Status, 1);
    const Found found = Versions(false);
    EXPECT_FALSE(found.status);
    EXPECT_EQ(found.document, Document({Element("34", "1.5")}));
    EXPECT_THAT(Logged(Util::kLogWarning), Contains("MorvRegistryDataHelper::SearchRegKey::Error in querying the "
                                                    "registry key : MorvVersion , error Code : 5"));

    ClearFaults();
    Fail("RegOpenKeyExA", Fault::Exception);
    EXPECT_FALSE(Versions(false).status);
    EXPECT_THAT(LoggedErrors(),
                Contains("MorvRegistryDataHelper::GetInstalledMorvVersionsFromReg --> Caught an Exception"));
}

FAULT_SWEEP(InstalledVersions, {.name = "Json", .arrange = InstallBothViews, .act = [] { Versions(false); }});

} // namespace
