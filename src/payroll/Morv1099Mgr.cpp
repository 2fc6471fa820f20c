#include "platform/host/FeatureServicesLib/Forms1099.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ReportsLib/StandardReports.h"
#include "platform/host/SettingsLib/CDynamicPrefs.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/StateNames.h"
#include "platform/interop/Morv1099.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Owner.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/payroll.h"

#include <array>
#include <cctype>
#include <climits>

namespace {

// A preference of the open company, or the empty text when none is open.
template <class Read>
char* LegalText(Read read)
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return LocalCopy(preferences ? std::string(read(*preferences)) : std::string());
}

bool IsSpace(char character)
{
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

// Trims the name in place; true when no other name of the list has it.
bool IsUniqueVendorName(Util::TString& name)
{
    std::string_view text = name;
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    if (text.size() != name.Length())
        name = Util::TString(std::string(text));

    std::array<char, CName::kNameWidth + 1> cut{};
    std::copy_n(name.c_str(), std::min(name.Length(), CName::kNameWidth), cut.data());
    const CName probe(INT_MAX - 1, FeatureType::Read);
    CName match(0, FeatureType::Read);
    return !FindDuplicateName(probe, match, cut.data());
}

enum class Payments1099
{
    AllByCheck,
    Excluded,
};

constexpr int kPaymentsReport = 115;
constexpr int kDetailReport = 39;
constexpr int kSummaryReport = 18;

// The calendar year before the host's date.
DateCritTag LastYear()
{
    constexpr BYTE kCustomRange = 13;
    const auto year = static_cast<short>(GetSystemDate().GetFullYear() - 1);
    return {.range = kCustomRange, .from = CreateDate(1, 1, year), .to = CreateDate(31, 12, year)};
}

void Prepare1099PaymentReportData(TCritEditTag& criterion)
{
    if (!criterion.auxData)
        criterion.auxData = new AuxReportData;
    if (!criterion.auxData->entries)
        criterion.auxData->entries = new std::vector<AuxReportEntry>;
    for (const LONG code : {3, 5, 4, 7, 8, 14, 16, 53, 30})
        criterion.auxData->entries->push_back({.code = code});
}

void ViewPayments1099(Payments1099 which)
{
    const DateCritTag dates = LastYear();
    Owner<TCritEditTag*, TCritEditDelete> criterion(TCritEditNew());
    if (criterion)
    {
        (which == Payments1099::AllByCheck ? criterion->allCheckPayments1099 : criterion->excludedPayments1099) = 1;
        TViewBitset views;
        for (const int view : {3, 14, 16, 20, 21, 30, 22, 23, 31, 32, 28, 2})
            views.set(static_cast<TViewType>(view), true);
        criterion->SetView(views);
        criterion->payeeMark = ' ';
        criterion->self = criterion.Get();
        criterion->detailFlag = 1;
        criterion->detailLevel = 6;
        Prepare1099PaymentReportData(*criterion);
    }
    // The host may hand back another criterion in place of the one it was given; that one is then ours to free.
    TCritEditTag* handed = criterion.Get();
    CreateStdReport(kPaymentsReport, &dates, &handed, 0, nullptr, nullptr, 0, 0);
    if (handed != criterion.Get())
    {
        (void)criterion.Detach();
        criterion.Reset(handed);
    }
}

} // namespace

char* GetCompanyLegalAddress()
{
    return LegalText([](const PrefsTag& preferences) { return preferences.GetLegalAddr1(); });
}

char* GetCompanyPhone()
{
    const CDynamicPrefs* contact = GetPDynPrefs();
    return LocalCopy(contact ? std::string(contact->GetPhoneNumber()) : std::string());
}

char* GetCompanyTaxID()
{
    return LegalText([](const PrefsTag& preferences) {
        std::array<char, PrefsTag::kTaxIDSize> id{};
        preferences.GetCompanyTaxID(id.data());
        return std::string(id.data());
    });
}

char* GetLegalCity()
{
    return LegalText([](const PrefsTag& preferences) { return preferences.GetLegalCity(); });
}

char* GetLegalState()
{
    return LegalText([](const PrefsTag& preferences) { return StateNameFromStateType(preferences.GetLegalState()); });
}

char* GetLegalZip()
{
    return LegalText([](const PrefsTag& preferences) { return preferences.GetLegalZip(); });
}

short GetMorvXMajorVersion()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? preferences->GetMorvXFileMajorVersion() : 0;
}

short GetMorvXReleaseVersion()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? preferences->GetMorvXFileReleaseVersion() : 0;
}

int GetSystemYear()
{
    return GetSystemDate().GetFullYear();
}

int IsEmployerStateWithholdingIDRequired(const char* state)
{
    if (!state)
        return 0;
    const PrefsTag* preferences = PrefGetPrefHandle();
    const short legal = preferences ? preferences->GetLegalState() : 0;
    if (legal == 0)
        return -1;
    constexpr short kWisconsin = 50;
    constexpr short kNewJersey = 32;
    const std::string_view asked = state;
    return (asked == "WI" && legal == kWisconsin) || (asked == "NJ" && legal == kNewJersey) ? 1 : 0;
}

int IsValidVendorName(const char* name)
{
    if (!name)
        return 1;
    Util::TString trimmed = name;
    return IsUniqueVendorName(trimmed) ? 1 : 0;
}

void PrintButtonClickEvent(bool preview, bool alignment, int form)
{
    Print1099Forms(preview, alignment, form);
}

void EfileButtonClickEvent()
{
    Efile1099Forms();
}

void Save1099FormType(int form)
{
    SaveFormType(form);
}

void SaveWithHoldingID(char* vendor, char* withholdingId)
{
    SaveVendorWithholdingID(vendor, withholdingId);
}

void GetReportData(int kind)
{
    Morv1099ViewModel().SetReportData(CMorv1099ReportMgr::GetInstance()->Generate1099SummaryReport(kind));
}

void GetDelveReportCell(int row, int column)
{
    CMorv1099ReportMgr::GetInstance()->Show1099ReportDelve(row, column);
}

void ViewAllCheckPayments()
{
    ViewPayments1099(Payments1099::AllByCheck);
}

void ViewExcludedPayments()
{
    ViewPayments1099(Payments1099::Excluded);
}

HWND ViewDetailReportForOtherYears()
{
    return CreateStdReport(kDetailReport, nullptr, nullptr, 0, nullptr, nullptr, 0, 0);
}

void ViewSummaryReportForOtherYears(int mode)
{
    const HWND window = CreateStdReport(kSummaryReport, nullptr, nullptr, 0, nullptr, nullptr, 0, 0);
    if (!window || mode != 1)
        return;
    if (ReportDefTag* report = RecordOf<ReportDefTag>(window))
    {
        RptSet1099SummaryMode(report, mode);
        RptReGen(report);
        RefreshReportToolbar(report);
    }
}
