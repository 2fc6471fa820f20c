#include "platform/windows/Com.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"
#include "standin/control/Tracking.h"
#include "tessara/foundation.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

#include <functional>

namespace {

constexpr const char* kCompanyFilter = "Morvane Files(*.MORVW, *.MORVB, *.MORVM)";
constexpr const char* kAccountantFilter = "Morvane Files(*.MORVW, *.MORVB, *.MORVM, *.MORVA, *.MORVX)";

class CompanyFileSearch : public HostTest
{
protected:
    CompanyFileSearch() { OpenCompany(); }
};

TEST_F(CompanyFileSearch, PdfSearchesFindTheirTextsInTheDocument)
{
    PutFile("C:\\Forms\\T4 2024.pdf", "%PDF-1.4 Box 12 SIN 046 454 286 Employer Rock Castle");
    EXPECT_EQ(IsSINStringPresentInPDFForT4("C:\\Forms\\T4 2024.pdf", "046 454 286"), 1u);
    EXPECT_EQ(IsSINStringPresentInPDFForT4("C:\\Forms\\T4 2024.pdf", "046 454 287"), 0u);
    EXPECT_EQ(IsStringPresentInPDF("C:\\Forms\\T4 2024.pdf", "Box 12", "Rock Castle"), 1u);
    EXPECT_EQ(IsStringPresentInPDF("C:\\Forms\\T4 2024.pdf", "Box 12", "Pellion"), 0u);
    EXPECT_EQ(IsStringPresentInPDF("C:\\Forms\\Missing.pdf", "Box 12", nullptr), 0u);
    EXPECT_EQ(LastCallTo("FileUtility::IsStringPresentInPDF"), (Texts{"C:\\Forms\\Missing.pdf", "Box 12", "<null>"}));
    Fail("SysAllocStringLen");
    EXPECT_THROW(IsSINStringPresentInPDFForT4("C:\\Forms\\T4 2024.pdf", "046"), _com_error);
}

TEST_F(CompanyFileSearch, TheGuidOfAFileIsGivenOnlyFromReadableMetaData)
{
    auto& files = The<CompanyFilesOnMachine>().byPath;
    files["C:\\Old\\Sample.MORVW"] = {.kind = DBMgr::DatabaseKind::Sql, .status = 0, .companyGuid = "{guid-sample}"};
    files["C:\\Old\\Legacy.MORVW"] = {.kind = DBMgr::DatabaseKind::Legacy, .status = 0, .companyGuid = "{guid-old}"};
    files["C:\\Old\\Damaged.MORVW"] = {.kind = DBMgr::DatabaseKind::Sql, .status = 3, .companyGuid = "{guid-bad}"};
    const std::pair<std::string, std::string> cases[] = {
        {The<CompanyState>().path, The<CompanyState>().uid},
        {"c:\\old\\sample.morvw", "{guid-sample}"},
        {"C:\\Old\\Legacy.MORVW", "untouched"},
        {"C:\\Old\\Damaged.MORVW", "untouched"},
        {"C:\\Old\\Unknown.MORVW", "untouched"},
    };
    for (const auto& [path, expected] : cases)
    {
        char untouched[] = "untouched";
        char* guid = untouched;
        GetCompanyGuidForFile(guid, path.c_str());
        EXPECT_EQ(guid, expected) << path;
        if (guid != untouched)
            DeleteString(guid);
    }
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(CompanyFileSearch, TheGuidLookUpLogsEveryExceptionAndLeavesThePointer)
{
    char* guid = nullptr;
    Fail("IDBFileMgr::GetFileMetaData", Fault::Exception);
    GetCompanyGuidForFile(guid, "C:\\Old\\Sample.MORVW");
    Fail("IDBFileMgr::GetFileMetaData", Fault::Foreign);
    GetCompanyGuidForFile(guid, "C:\\Old\\Sample.MORVW");
    EXPECT_EQ(guid, nullptr);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("DTMStandaloneTool CFSsearchUtilMgr GetCompanyGuidForFile: error=injected fault",
                            "DTMStandaloneTool CFSsearchUtilMgr GetCompanyGuidForFile: error unable to get cfguid for "
                            "file=C:\\Old\\Sample.MORVW"));
}

TEST_F(CompanyFileSearch, TheLastWizardResultIsKeptUntilTheNextRun)
{
    int details = -1;
    EXPECT_EQ(GetSelectedFileDetails(&details), nullptr);
    EXPECT_EQ(details, 0);

    auto& search = The<CompanyFilesOnMachine>();
    search.wizardChoice = L"C:\\Companies\\Found.MORVW";
    search.wizardDetails = 5;
    const wchar_t* chosen = LaunchFindCompanyWizard(HWND(0x10), 1, 2, 300, 400);
    EXPECT_EQ(chosen, search.wizardChoice->c_str());
    EXPECT_EQ(GetSelectedFileDetails(&details), chosen);
    EXPECT_EQ(details, 5);
    EXPECT_EQ(LastCallTo("CFSearchUtility::GetFileNameFromSearchWizard").back(), "false");

    search.wizardChoice.reset();
    search.wizardDetails = 2;
    The<Installation>().edition = "Accountant";
    EXPECT_EQ(LaunchFindCompanyWizard(HWND(0x10), 1, 2, 300, 400), nullptr);
    EXPECT_EQ(GetSelectedFileDetails(&details), nullptr);
    EXPECT_EQ(details, 2);
    EXPECT_EQ(LastCallTo("CFSearchUtility::GetFileNameFromSearchWizard").back(), "true");
}

TEST_F(CompanyFileSearch, TheOpenDialogCutsThePathToTheBufferAndLeavesItOnCancel)
{
    const std::string chosen = "C:\\Companies\\Clients\\Rock Castle 24.MORVW";
    Script("DoFileOpenDlg", 1, {chosen});
    char buffer[10] = "unchanged";
    EXPECT_EQ(OpenFileDialog(buffer, sizeof buffer), 1);
    EXPECT_EQ(std::string(buffer), chosen.substr(0, 9));
    const Texts call = LastCallTo("DoFileOpenDlg");
    EXPECT_EQ(call[2], "Open a Company");
    EXPECT_EQ(call[3], kCompanyFilter);
    EXPECT_EQ(call[5], "2");
    EXPECT_EQ(call[6], "HAP_NO_HAP_ID");

    Script("DoFileOpenDlg", 0, {chosen});
    char untouched[10] = "unchanged";
    The<Installation>().edition = "Accountant";
    EXPECT_EQ(OpenFileDialog(untouched, sizeof untouched), 0);
    EXPECT_STREQ(untouched, "unchanged");
    EXPECT_EQ(LastCallTo("DoFileOpenDlg")[3], kAccountantFilter);
}

TEST_F(CompanyFileSearch, CompanyFilesOnTheMachineAreFoundByTheUtility)
{
    EXPECT_FALSE(AreMorvFilesPresentInSystem());
    The<CompanyFilesOnMachine>().byPath["C:\\Old\\Sample.MORVW"] = {};
    EXPECT_TRUE(AreMorvFilesPresentInSystem());
    LaunchStandaloneToolSearchWizard(HWND(0x20));
    EXPECT_EQ(CallCount("CFSearchUtility::LaunchStandaloneToolSearchWizard"), 1u);
}

TEST_F(CompanyFileSearch, EveryTrackingNameSendsItsTextUnchangedOrNothing)
{
    const std::function<void(const char*)> exports[] = {
        TrackAppShellV2Browser, TrackFindCompanyFileInfo, TrackTabexInfo,
        TrackTovraRealmMerge,   TrackPaymentReminders,    TrackROAE,
        TrackSendForms,         TrackingToSplunkOnly,     trackStepUpEvents};
    for (const auto& track : exports)
    {
        The<Tracking>().events.clear();
        track(nullptr);
        track("Event=Open, Where=Find Company");
        EXPECT_EQ(UsageEvents(), (std::vector<UsageEvent>{{242, "Event=Open, Where=Find Company", UsageEvent::Text}}));
    }
    The<Tracking>() = {.hasTracker = false};
    TrackROAE("dropped");
    EXPECT_THAT(UsageEvents(), IsEmpty());
}

FAULT_SWEEP(CompanyFileSearch, {.name = "GuidAndDialog",
                                .arrange =
                                    [] {
                                        OpenCompany();
                                        Script("DoFileOpenDlg", 1, {std::string("C:\\Companies\\A.MORVW")});
                                    },
                                .act =
                                    [] {
                                        char* guid = nullptr;
                                        GetCompanyGuidForFile(guid, "C:\\Companies\\Company.mvw");
                                        DeleteString(guid);
                                        char buffer[8];
                                        OpenFileDialog(buffer, sizeof buffer);
                                        TrackSendForms("sent");
                                    },
                                .mayThrow = true});

} // namespace
