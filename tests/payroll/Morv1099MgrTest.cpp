/*
 * Checks the exports behind the 1099 wizard. Company details come from preferences and are handed
 * out as text in memory from LocalAlloc, with empty text when no company is open and null when
 * memory runs out. Vendor names and state withholding questions are answered with small integers,
 * and the buttons pass their arguments on to host calls. Report exports open host reports whose
 * recorded dates, filters and mode are then inspected; the payment reports take their year from
 * the host's date.
 */
#include "src/foundation/FrontForm.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Reports.h"
#include "standin/control/Windows.h"
#include "tessara/payroll.h"
#include "tests/support/FaultSweep.h"

namespace {

using Legal1099 = HostTest;

void ArrangeLegalDetails()
{
    OpenCompany();
    SetPref("LegalAddr1", "12 Quay Street");
    SetPref("LegalCity", "Madison");
    // The state is kept as a number: 50 is handed out by GetLegalState as "Wisconsin".
    SetPref("LegalState", 50);
    SetPref("LegalZip", "53703");
    SetPref("PhoneNumber", "608-555-0142");
    SetPref("MorvXFileMajorVersion", 33);
    SetPref("MorvXFileReleaseVersion", 4);
}

TEST_F(Legal1099, GettersHandOutTheCompanysLegalDetails)
{
    ArrangeLegalDetails();
    SetPref("CompanyTaxID", "39-1234567");

    EXPECT_EQ(TakeLocal(GetCompanyLegalAddress()), "12 Quay Street");
    EXPECT_EQ(TakeLocal(GetCompanyPhone()), "608-555-0142");
    EXPECT_EQ(TakeLocal(GetCompanyTaxID()), "39-1234567");
    EXPECT_EQ(TakeLocal(GetLegalCity()), "Madison");
    EXPECT_EQ(TakeLocal(GetLegalState()), "Wisconsin");
    EXPECT_EQ(TakeLocal(GetLegalZip()), "53703");
    EXPECT_EQ(GetMorvXMajorVersion(), 33);
    EXPECT_EQ(GetMorvXReleaseVersion(), 4);
}

TEST_F(Legal1099, ALongTaxIdIsCutToTheHostsBuffer)
{
    OpenCompany();
    // Of 200 digits 127 come back, which with the terminator makes 128 bytes.
    SetPref("CompanyTaxID", std::string(200, '7'));
    EXPECT_EQ(TakeLocal(GetCompanyTaxID()), std::string(127, '7'));
}

TEST_F(Legal1099, WithNoCompanyOpenTheGettersGiveEmptyTextAndZero)
{
    for (char* (*getter)() :
         {GetCompanyLegalAddress, GetCompanyPhone, GetCompanyTaxID, GetLegalCity, GetLegalState, GetLegalZip})
        EXPECT_EQ(TakeLocal(getter()), "");
    EXPECT_EQ(GetMorvXMajorVersion(), 0);
    EXPECT_EQ(GetMorvXReleaseVersion(), 0);
    // -1 means that there is no legal state to compare with, which differs from the 0 of an ID
    // that is not required.
    EXPECT_EQ(IsEmployerStateWithholdingIDRequired("WI"), -1);
}

TEST_F(Legal1099, TheCopyOfAGetterIsNullWhenMemoryRunsOut)
{
    ArrangeLegalDetails();
    Fail("LocalAlloc");
    EXPECT_EQ(GetLegalCity(), nullptr);
}

TEST_F(Legal1099, SystemYearIsTheHostsDate)
{
    SetToday(DateType32(2026, 1, 3));
    EXPECT_EQ(GetSystemYear(), 2026);
}

TEST_F(Legal1099, StateWithholdingIdIsAskedForWisconsinAndNewJerseyAlone)
{
    struct Case
    {
        short legalState;
        const char* asked;
        int expected;
    };
    // The answer is 1 when the asked state is the legal state and is one of the two: 50 with "WI",
    // 32 with "NJ". Case matters, so "wi" gives 0. Legal state 0 gives -1, even for "XX", but a
    // null question is settled before that and gives 0.
    const Case cases[] = {
        {50, "WI", 1}, {32, "NJ", 1}, {50, "wi", 0}, {50, "NJ", 0},    {32, "WI", 0},
        {7, "CT", 0},  {0, "WI", -1}, {0, "XX", -1}, {50, nullptr, 0}, {0, nullptr, 0},
    };
    OpenCompany();
    for (const Case& c : cases)
    {
        SetPref("LegalState", c.legalState);
        EXPECT_EQ(IsEmployerStateWithholdingIDRequired(c.asked), c.expected)
            << c.legalState << " " << (c.asked ? c.asked : "<null>");
    }
}

TEST_F(Legal1099, AVendorNameIsValidWhenNoOtherNameHasItOnceTrimmedAndCut)
{
    OpenCompany();
    AddCustomer({.name = "Hollow Oak"});
    AddVendor({.name = std::string(41, 'B')});
    struct Case
    {
        const char* name;
        int expected;
    };
    // Spaces and tabs at the ends and letter case do not make a name different. Empty, blank and
    // null names collide with nothing and are valid. The last name has bytes above 0x7F, negative
    // where char is signed, which trimming has to handle.
    const Case cases[] = {
        {"Hollow Oak", 0}, {"  Hollow Oak \t", 0}, {"hollow oak", 0}, {"Hollow Oaks", 1}, {"", 1},
        {"   ", 1},        {nullptr, 1},           {"\xe9t\xe9 ", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidVendorName(c.name), c.expected) << (c.name ? c.name : "<null>");

    // This name of 46 characters is looked up by its first 41, and so meets the vendor added
    // above.
    const std::string longer = std::string(41, 'B') + "ridge";
    EXPECT_EQ(IsValidVendorName(longer.c_str()), 0);
    EXPECT_EQ(LastCallTo("FindDuplicateName").at(1), std::string(41, 'B'));
}

TEST_F(Legal1099, TheWizardsButtonsReachTheHost)
{
    PrintButtonClickEvent(true, false, 3);
    EfileButtonClickEvent();
    Save1099FormType(2);
    char vendor[] = "Hollow Oak";
    char id[] = "WI-0042";
    SaveWithHoldingID(vendor, id);

    EXPECT_EQ(LastCallTo("Print1099Forms"), (Texts{"true", "false", "3"}));
    EXPECT_EQ(CallCount("Efile1099Forms"), 1U);
    EXPECT_EQ(LastCallTo("SaveFormType"), (Texts{"2"}));
    EXPECT_EQ(LastCallTo("SaveVendorWithholdingID"), (Texts{"Hollow Oak", "WI-0042"}));
}

using Reports1099 = HostTest;

TEST_F(Reports1099, PaymentReportsCoverLastYearWithTheirOwnFilter)
{
    // Both views share the report and its dates; the flag says which of the two filter fields must
    // be 1 while the other is 0.
    for (const auto& [view, allByCheck] : {std::pair{&ViewAllCheckPayments, true}, {&ViewExcludedPayments, false}})
    {
        // The first and the last day of 2026 must both give the whole of 2025.
        for (const DateType32 today : {DateType32(2026, 1, 1), DateType32(2026, 12, 31)})
        {
            SetToday(today);
            view();
            const ReportDefTag& report = The<standin::Reports>().open.back();
            EXPECT_EQ(report.number, 115);
            EXPECT_EQ(report.dates.range, 13);
            EXPECT_EQ(report.dates.from, DateType32(2025, 1, 1));
            EXPECT_EQ(report.dates.to, DateType32(2025, 12, 31));
            EXPECT_EQ(report.criterion.allCheckPayments1099, allByCheck ? 1 : 0);
            EXPECT_EQ(report.criterion.excludedPayments1099, allByCheck ? 0 : 1);
            EXPECT_EQ(report.criterion.payeeMark, ' ');
            EXPECT_EQ(report.criterion.detailFlag, 1);
            EXPECT_EQ(report.criterion.detailLevel, 6);
            for (const int type : {2, 3, 14, 16, 20, 21, 22, 23, 28, 30, 31, 32})
                EXPECT_TRUE(report.criterion.view.test(static_cast<TViewType>(type))) << type;
            for (const int type : {1, 4, 8, 9, 15})
                EXPECT_FALSE(report.criterion.view.test(static_cast<TViewType>(type))) << type;
            using Extra = std::pair<LONG, std::string>;
            EXPECT_THAT(report.extras, ElementsAre(Extra{3, ""}, Extra{5, ""}, Extra{4, ""}, Extra{7, ""}, Extra{8, ""},
                                                   Extra{14, ""}, Extra{16, ""}, Extra{53, ""}, Extra{30, ""}));
        }
    }
    // Two views on two dates: one criterion freed for each report.
    EXPECT_EQ(CallCount("TCritEditDelete"), 4U);
}

TEST_F(Reports1099, APaymentReportThatDoesNotOpenStillFreesItsCriterion)
{
    // The criterion exists before the report does, so it has to be freed even when no report is
    // created.
    Fail("CreateStdReport");
    ViewAllCheckPayments();
    EXPECT_THAT(The<standin::Reports>().open, IsEmpty());
    EXPECT_EQ(CallCount("TCritEditDelete"), 1U);
}

TEST_F(Reports1099, OnlyModeOneTurnsTheSummaryToItsOtherYears)
{
    // Mode 0 leaves the summary as it opens. Mode 1 is stored in the report, which is then
    // regenerated once and has its toolbar refreshed.
    ViewSummaryReportForOtherYears(0);
    ViewSummaryReportForOtherYears(1);
    const auto& open = The<standin::Reports>().open;
    ASSERT_EQ(open.size(), 2U);
    EXPECT_EQ(open.front().number, 18);
    EXPECT_EQ(open.front().summaryMode, 0);
    EXPECT_EQ(open.front().regenerations, 0);
    EXPECT_EQ(open.back().summaryMode, 1);
    EXPECT_EQ(open.back().regenerations, 1);
    EXPECT_EQ(open.back().toolbarRefreshes, 1);

    Fail("CreateStdReport");
    ViewSummaryReportForOtherYears(1);
    // Still the one regeneration from before: without a report there is nothing to regenerate.
    EXPECT_EQ(CallCount("RptReGen"), 1U);
}

TEST_F(Reports1099, DetailReportWindowIsHandedBack)
{
    const HWND window = ViewDetailReportForOtherYears();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RecordOf<ReportDefTag>(window)->number, 39);
    Fail("CreateStdReport");
    EXPECT_EQ(ViewDetailReportForOtherYears(), nullptr);
}

TEST_F(Reports1099, SummaryReportGoesToTheWizardAndACellOpensItsPayments)
{
    // The generator's text has to reach the view model unchanged.
    Script("CMorv1099ReportMgr::Generate1099SummaryReport", "<summary of 2025/>");
    GetReportData(2);
    EXPECT_EQ(LastCallTo("CMorv1099ReportMgr::Generate1099SummaryReport"), (Texts{"2"}));
    EXPECT_EQ(LastCallTo("Morv1099ViewModel::SetReportData"), (Texts{"<summary of 2025/>"}));

    GetDelveReportCell(4, 1);
    EXPECT_EQ(LastCallTo("CMorv1099ReportMgr::Show1099ReportDelve"), (Texts{"4", "1"}));
}

void OpenPaymentReports()
{
    ViewAllCheckPayments();
    ViewExcludedPayments();
    ViewSummaryReportForOtherYears(1);
}

void ReadLegalDetails()
{
    for (char* (*getter)() :
         {GetCompanyLegalAddress, GetCompanyPhone, GetCompanyTaxID, GetLegalCity, GetLegalState, GetLegalZip})
        TakeLocal(getter());
    IsEmployerStateWithholdingIDRequired("WI");
    IsValidVendorName(" Hollow Oak ");
}

} // namespace

// The reports are swept with a fixed date: 9 March 2026 makes 2025 the year of the payment
// reports.
FAULT_SWEEP(Legal1099,
            {.name = "ReadLegalDetails", .arrange = ArrangeLegalDetails, .act = ReadLegalDetails, .mayThrow = true},
            {.name = "OpenPaymentReports",
             .arrange = [] { SetToday(DateType32(2026, 3, 9)); },
             .act = OpenPaymentReports,
             .mayThrow = true});
