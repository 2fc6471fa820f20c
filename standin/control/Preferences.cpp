#include "standin/control/Preferences.h"

#include "platform/host/SettingsLib/PrefsTag.h"
#include "standin/control/Clock.h"
#include "standin/control/CompanyFile.h"
#include "standin/control/Notices.h"
#include "standin/control/Users.h"

namespace standin {
namespace {

enum class Kind
{
    Flag,
    Number,
    Text,
    Date,
};

struct Definition
{
    std::string_view name;
    Kind kind;
    int initial = 0; // texts and dates start empty
};

constexpr Definition kDefinitions[] = {
    {"CompanyName", Kind::Text},
    {"EmailAddress", Kind::Text},
    {"WebSiteAddress", Kind::Text},
    {"LegalName", Kind::Text},
    {"SocSecNum", Kind::Text},
    {"EmpID", Kind::Text},
    {"Addr1", Kind::Text},
    {"Addr2", Kind::Text},
    {"City", Kind::Text},
    {"Zip", Kind::Text},
    {"LegalAddr2", Kind::Text},
    {"Phone", Kind::Text},
    {"Fax", Kind::Text},
    {"Email", Kind::Text},
    {"WebSite", Kind::Text},
    {"DisplayedIndustryName", Kind::Text},
    {"StarterIndustryId", Kind::Text},
    {"CompanyTypeForPaaf", Kind::Text},
    {"PaafStatus", Kind::Number},
    {"State", Kind::Number},
    {"Country", Kind::Number},
    {"IncomeTaxForm", Kind::Number},
    {"BusType", Kind::Number},
    {"TaxBegin", Kind::Number, 1},
    {"DockNewUserGuide", Kind::Number},
    {"HomePageIsNewUserGuideCollapsed", Kind::Number},
    {"FaxNumber", Kind::Text},
    {"VantorEmail", Kind::Text},
    {"BackupPath", Kind::Text},
    {"FiscalBegin", Kind::Number, 1},
    {"CurrentFileIsSample", Kind::Flag},
    {"PhoneNumber", Kind::Text},
    {"LegalAddr1", Kind::Text},
    {"LegalCity", Kind::Text},
    {"LegalState", Kind::Number},
    {"LegalCountry", Kind::Number},
    {"LegalZip", Kind::Text},
    {"CompanyTaxID", Kind::Text},
    {"MorvXFileMajorVersion", Kind::Number},
    {"MorvXFileReleaseVersion", Kind::Number},

    {"CurrentClosingDate", Kind::Date},
    {"ClosingDatePassword", Kind::Text},
    {"IsAccntntCopy", Kind::Flag},
    {"AccntntCopyExists", Kind::Flag},
    {"AccntntSplitTime", Kind::Number},
    {"AccountantCopyDividingDate", Kind::Date},

    {"UseANumbers", Kind::Flag},
    {"ShowLowestSub", Kind::Flag},
    {"UseClasses", Kind::Flag},
    {"UseMultiCurrency", Kind::Flag},
    {"HomeCurrency", Kind::Number}, // of the currency list
    {"TrackMileagePref", Kind::Number},
    {"SalesTaxEnabled", Kind::Flag},
    {"AssignClasses", Kind::Flag},
    {"AssignClassesSpec", Kind::Number},
    {"1099Enabled", Kind::Flag},
    {"Inventory", Kind::Number},
    {"SalesOrderEnableFlag", Kind::Flag},
    {"SerialNumberSales", Kind::Flag},
    {"MultiSite", Kind::Flag},
    {"RSB", Kind::Flag},
    {"SerialNumberTracking", Kind::Flag},
    {"SerialNumberPurchases", Kind::Flag},
    {"UoMFeature", Kind::Number},
    {"WarehouseManagerTypeAdded", Kind::Flag},
    {"BinsUpdated", Kind::Flag},
    {"PickerUpdated", Kind::Flag},
    {"BarcodesOn", Kind::Flag},
    {"EnhancedInventoryReceiving", Kind::Flag},
    {"PrePaymentEnabled", Kind::Flag},
    {"PayrollState", Kind::Number},
    {"RADEZEUsedForMoneyMovementOnboarding", Kind::Flag},
    {"TimeTracking", Kind::Flag},
    {"Estimating", Kind::Flag},

    {"AutoLogonToServices", Kind::Number},
    {"NetworkEnabled", Kind::Number},
    {"AutoApply", Kind::Flag},
    {"AutoCalculatePayment", Kind::Flag},
    {"UseUndepositedFundsAsDefault", Kind::Flag},

    {"eMailPref", Kind::Number, static_cast<int>(EMAILSendPrefType::HostService)},
    {"RemindInvoiceDueDays", Kind::Number},
    {"RemindInvoiceAlmostDueDays", Kind::Number, 7},
    {"SaveTransBeforePrint", Kind::Flag},
    {"BillPaymentStyle", Kind::Number},
    {"PaymentReceiptStyle", Kind::Number},
    {"OneWindowMode", Kind::Flag},
    {"ShowToolbar", Kind::Flag, 1},
    {"BillDueDateDelay", Kind::Number, 10},
    {"KeepRunningForQuickStartups", Kind::Number},

    {"DisableOTMMs", Kind::Flag},
    {"ShowIPM", Kind::Flag},

    {"MorvCalendarCalendarView", Kind::Number},
    {"MorvCalendarCalendarViewLastSessionValue", Kind::Number},
    {"MorvCalendarWeeklyView", Kind::Number, 7},
    {"MorvCalendarPanelDisplay", Kind::Number},
    {"MorvCalendarPanelDisplayLastSessionValue", Kind::Number},
    {"MorvCalendarFilterSelected", Kind::Number},
    {"MorvCalendarUpcomingData", Kind::Number, 7},
    {"MorvCalendarPastDueData", Kind::Number, 60},
    {"IsMorvCalendarUsed", Kind::Text},
};

Value ReadValue(const JsonNode& node)
{
    for (const Definition& definition : kDefinitions)
    {
        if (definition.name != node.Key())
            continue;
        switch (definition.kind)
        {
        case Kind::Flag:
            return node.Bool();
        case Kind::Number:
            return node.Int();
        case Kind::Text:
            return node.Text();
        case Kind::Date:
            return IsoText(node.Date());
        }
    }
    node.Reject("unknown preference");
}

const CompanySection kPreferences("preferences", kSettingsOrder, [](const JsonNode& preferences) {
    for (const JsonNode& preference : preferences.Items())
        SetPref(preference.Key(), ReadValue(preference));
});

const CompanySection kTexts("companyTexts", kSettingsOrder, [](const JsonNode& texts) {
    for (const JsonNode& text : texts.Items())
        SetCompanyPreference(text.Key(), text.Text());
});

std::optional<std::string> FirstText(const NoCaseMap<std::vector<std::string>>& texts, const std::string& key)
{
    const auto* list = FindNoCase(texts, key.c_str());
    return list && !list->empty() ? std::optional(list->front()) : std::nullopt;
}

} // namespace

Value Pref(std::string_view name)
{
    return The<PrefsValues>()[name];
}

void SetPref(std::string_view name, Value value)
{
    The<PrefsValues>()[name] = std::move(value);
}

void ChangePref(std::string_view name, Value value)
{
    PrefsValues earlier = The<PrefsValues>();
    SetPref(name, std::move(value));
    const PrefsTag before(earlier);
    const PrefsTag after(The<PrefsValues>());
    Send(CNotifyDataPrefsChanged{&before, &after});
}

std::optional<std::string> CompanyPreference(const std::string& key)
{
    return FirstText(The<CompanyTexts>().byKey, key);
}

std::optional<std::string> UserPreference(const std::string& key)
{
    return FirstText(CurrentUser().preferences, key);
}

void SetCompanyPreference(const std::string& key, const std::string& text)
{
    The<CompanyTexts>().byKey[key] = {text};
}

void SetUserPreference(const std::string& key, const std::string& text)
{
    CurrentUser().preferences[key] = {text};
}

} // namespace standin

PrefsValues::PrefsValues()
{
    using standin::Kind;
    for (const auto& [name, kind, initial] : standin::kDefinitions)
        byName[name] = kind == Kind::Text || kind == Kind::Date ? standin::Value("") : standin::Value(initial);
}

standin::Value& PrefsValues::operator[](std::string_view name)
{
    const auto found = byName.find(name);
    if (found == byName.end())
        throw std::invalid_argument("unknown preference " + std::string(name));
    return found->second;
}
