/*
 * Serves company preferences from one shared PrefsValues store. The free functions hand out
 * handles while a company is open and null otherwise. The accessors of PrefsTag and CDynamicPrefs
 * pass their own qualified name to Get or Set, which record the call and derive the store key from
 * that name. A getter and setter thus share a value only when their names agree after the prefix.
 * A few members go elsewhere: to the current user, the payments activation state or the company
 * text store.
 */
#include "platform/host/SettingsLib/PrefsTag.h"

#include "platform/host/ListsLib/CCurrency.h"
#include "platform/host/ListsLib/CCustomStyle.h"
#include "platform/host/SettingsLib/CDynamicPrefs.h"
#include "platform/host/SettingsLib/TEJPrefs.h"
#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/PaymentsActivation.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "standin/host/DbPrefsLib/TextStore.h"

#include <algorithm>

using namespace standin;
using Util::TString;

namespace {

// The handle objects live in shared state, so repeated calls return the same pointers and callers
// must not delete them.
struct Handles
{
    PrefsTag preferences{The<PrefsValues>()};
    CDynamicPrefs dynamic;
    TEJPrefsType timeAndJobs;
};

// Records the call even when it ends in null. Whether a company is open is checked only here, when
// the handle is fetched; the accessors do not check again.
template <class Handle>
Handle* WhileOpen(std::string_view call, Handle& handle)
{
    Record(call);
    return The<CompanyState>().open ? &handle : nullptr;
}

// "PrefsTag::GetInventory" and "PrefsTag::SetInventory" are both about "Inventory", "PrefsTag::IsBinsUpdated" about
// "BinsUpdated".
std::string_view PreferenceOf(std::string_view call)
{
    // The name must contain "::". Without it find returns npos, and adding 2 wraps round to 1,
    // which would cut off just the first character.
    const std::string_view member = call.substr(call.find("::") + 2);
    // Only one prefix is removed: "GetIsAccntntCopy" becomes "IsAccntntCopy", not "AccntntCopy". A
    // member with none of these prefixes is used whole. The comparison is case-sensitive, and the
    // result is a view into call, so it must not outlive that text.
    for (const std::string_view prefix : {"Get", "Set", "Is"})
        if (member.starts_with(prefix))
            return member.substr(prefix.size());
    return member;
}

// The extra arguments are only recorded; they play no part in choosing the value. T decides how
// the stored value is converted, so a getter's type has to suit what its setter or a test puts in.
template <class T, class... Arguments>
T Get(PrefsValues& values, std::string_view call, const Arguments&... arguments)
{
    Record(call, arguments...);
    return values[PreferenceOf(call)].As<T>();
}

// Stores under the same derived key that Get reads, so "PrefsTag::SetPhone" is seen by
// "PrefsTag::GetPhone".
void Set(PrefsValues& values, std::string_view call, const Value& value)
{
    Record(call, value);
    values[PreferenceOf(call)] = value;
}

PrefsValues::Alert AlertOf(const PrefsValues& values, std::string_view call, const TString& id)
{
    Record(call, id);
    // An id without an entry gives a default Alert. Using find means that asking about an id does
    // not add it to the map.
    const auto found = values.alerts.find(id.c_str());
    return found == values.alerts.end() ? PrefsValues::Alert() : found->second;
}

} // namespace

PrefsTag* PrefGetPrefHandle()
{
    return WhileOpen("PrefGetPrefHandle", The<Handles>().preferences);
}

PrefsTag* GetPreferences()
{
    return WhileOpen("GetPreferences", The<Handles>().preferences);
}

CDynamicPrefs* GetPDynPrefs()
{
    return WhileOpen("GetPDynPrefs", The<Handles>().dynamic);
}

const TEJPrefsType* PrefGetTejPrefHandle()
{
    // The flags are worked out afresh on each call, before the open check. With time tracking on
    // and estimating off, only kTimeTracking is set. A caller that keeps the pointer sees later
    // preference changes only after this function is called again.
    TEJPrefsType& record = The<Handles>().timeAndJobs;
    record.flags = (Pref("TimeTracking").As<bool>() ? TEJPrefsType::kTimeTracking : 0) |
                   (Pref("Estimating").As<bool>() ? TEJPrefsType::kEstimating : 0);
    return WhileOpen("PrefGetTejPrefHandle", record);
}

TString PrefsTag::GetCompanyName() const
{
    return Get<TString>(m_values, "PrefsTag::GetCompanyName");
}

TString PrefsTag::GetLegalAddr1() const
{
    return Get<TString>(m_values, "PrefsTag::GetLegalAddr1");
}

TString PrefsTag::GetLegalCity() const
{
    return Get<TString>(m_values, "PrefsTag::GetLegalCity");
}

short PrefsTag::GetLegalState() const
{
    return Get<short>(m_values, "PrefsTag::GetLegalState");
}

short PrefsTag::GetLegalCountry() const
{
    return Get<short>(m_values, "PrefsTag::GetLegalCountry");
}

TString PrefsTag::GetLegalZip() const
{
    return Get<TString>(m_values, "PrefsTag::GetLegalZip");
}

// The buffer must hold kTaxIDSize characters. At most kTaxIDSize - 1 are copied and a terminator
// follows, so an id of exactly kTaxIDSize characters loses its last one.
void PrefsTag::GetCompanyTaxID(char* buffer) const
{
    const auto id = Get<std::string>(m_values, "PrefsTag::GetCompanyTaxID");
    const std::size_t used = std::min(id.size(), kTaxIDSize - 1);
    std::copy_n(id.data(), used, buffer);
    buffer[used] = '\0';
}

short PrefsTag::GetMorvXFileMajorVersion() const
{
    return Get<short>(m_values, "PrefsTag::GetMorvXFileMajorVersion");
}

short PrefsTag::GetMorvXFileReleaseVersion() const
{
    return Get<short>(m_values, "PrefsTag::GetMorvXFileReleaseVersion");
}

TString PrefsTag::GetVantorEmail() const
{
    return Get<TString>(m_values, "PrefsTag::GetVantorEmail");
}

// Pairs with GetVantorEmail through the key "VantorEmail".
void PrefsTag::SetVantorEmail(const TString& email)
{
    Set(m_values, "PrefsTag::SetVantorEmail", email);
}

// The key is "PaafMerOrderId", separate from the "PaafStatus" used by SetPaafStatus.
void PrefsTag::SetPaafMerOrderId(LONG id)
{
    Set(m_values, "PrefsTag::SetPaafMerOrderId", id);
}

bool PrefsTag::IsAnyAdvancedInventoryFeatureTurnedOn() const
{
    Record("PrefsTag::IsAnyAdvancedInventoryFeatureTurnedOn");
    // Reads the same keys as GetMultiSite, GetRSB and GetSerialNumberSales, but straight from the
    // store, so only this one call is recorded. Serial number tracking and purchases on their own
    // do not count.
    return m_values["MultiSite"].As<bool>() || m_values["RSB"].As<bool>() || m_values["SerialNumberSales"].As<bool>();
}

bool PrefsTag::GetEnhancedPricing() const
{
    return Get<bool>(m_values, "PrefsTag::GetEnhancedPricing");
}

// "EmpID" is a key of its own: SetEmpID changes what this returns but not what GetCompanyTaxID
// copies out.
TString PrefsTag::GetEmpID() const
{
    return Get<TString>(m_values, "PrefsTag::GetEmpID");
}

TString PrefsTag::GetBackupPath() const
{
    return Get<TString>(m_values, "PrefsTag::GetBackupPath");
}

short PrefsTag::GetFiscalBegin() const
{
    return Get<short>(m_values, "PrefsTag::GetFiscalBegin");
}

bool PrefsTag::GetCurrentFileIsSample() const
{
    return Get<bool>(m_values, "PrefsTag::GetCurrentFileIsSample");
}

// The date is kept as text in the store and turned into a DateType32 on each read.
DateType32 PrefsTag::GetCurrentClosingDate() const
{
    return IsoDate(Get<std::string>(m_values, "PrefsTag::GetCurrentClosingDate"));
}

TString PrefsTag::GetClosingDatePassword() const
{
    return Get<TString>(m_values, "PrefsTag::GetClosingDatePassword");
}

bool PrefsTag::HasPermissionForCloseDate() const
{
    // The default comes from the current user's mayChangeClosedBooks, not from a stored
    // preference, so it can change with the user while the preferences stay the same.
    return Record("PrefsTag::HasPermissionForCloseDate").Or(CurrentUser().mayChangeClosedBooks);
}

bool PrefsTag::GetIsAccntntCopy() const
{
    // The key keeps its "Is": "IsAccntntCopy". Renaming the method to IsAccntntCopy and its string
    // with it would move the value to "AccntntCopy".
    return Get<bool>(m_values, "PrefsTag::GetIsAccntntCopy");
}

bool PrefsTag::GetAccntntCopyExists() const
{
    return Get<bool>(m_values, "PrefsTag::GetAccntntCopyExists");
}

std::int64_t PrefsTag::GetAccntntSplitTime() const
{
    return Get<std::int64_t>(m_values, "PrefsTag::GetAccntntSplitTime");
}

// Stored as text and converted like the closing date.
DateType32 PrefsTag::GetAccountantCopyDividingDate() const
{
    return IsoDate(Get<std::string>(m_values, "PrefsTag::GetAccountantCopyDividingDate"));
}

bool PrefsTag::GetUseANumbers() const
{
    return Get<bool>(m_values, "PrefsTag::GetUseANumbers");
}

bool PrefsTag::GetShowLowestSub() const
{
    return Get<bool>(m_values, "PrefsTag::GetShowLowestSub");
}

bool PrefsTag::GetUseClasses() const
{
    return Get<bool>(m_values, "PrefsTag::GetUseClasses");
}

void PrefsTag::GetHomeCurrency(CCurrency& currency) const
{
    // The preference holds only the currency's record number, and that number is all this sets on
    // the caller's object.
    currency.SetRecNum(Get<int>(m_values, "PrefsTag::GetHomeCurrency"));
}

bool PrefsTag::GetEnhancedInventoryReceiving() const
{
    return Get<bool>(m_values, "PrefsTag::GetEnhancedInventoryReceiving");
}

bool PrefsTag::GetUseMultiCurrency() const
{
    return Get<bool>(m_values, "PrefsTag::GetUseMultiCurrency");
}

TrackMileageVersionTag PrefsTag::GetTrackMileagePref() const
{
    // The stored number is cast without a range check, so it has to be one of the enumerators'
    // values.
    return static_cast<TrackMileageVersionTag>(Get<short>(m_values, "PrefsTag::GetTrackMileagePref"));
}

bool PrefsTag::GetSalesTaxEnabled() const
{
    return Get<bool>(m_values, "PrefsTag::GetSalesTaxEnabled");
}

bool PrefsTag::GetAssignClasses() const
{
    return Get<bool>(m_values, "PrefsTag::GetAssignClasses");
}

// "AssignClassesSpec" is stored apart from "AssignClasses", so either can change without the
// other.
short PrefsTag::GetAssignClassesSpec() const
{
    return Get<short>(m_values, "PrefsTag::GetAssignClassesSpec");
}

bool PrefsTag::Get1099Enabled() const
{
    // The key starts with a digit, "1099Enabled", as only "Get" is removed.
    return Get<bool>(m_values, "PrefsTag::Get1099Enabled");
}

// Returned as a number, not a yes or no, unlike the other inventory switches around it.
short PrefsTag::GetInventory() const
{
    return Get<short>(m_values, "PrefsTag::GetInventory");
}

bool PrefsTag::GetSalesOrderEnableFlag() const
{
    return Get<bool>(m_values, "PrefsTag::GetSalesOrderEnableFlag");
}

bool PrefsTag::GetSerialNumberSales() const
{
    return Get<bool>(m_values, "PrefsTag::GetSerialNumberSales");
}

bool PrefsTag::GetMultiSite() const
{
    return Get<bool>(m_values, "PrefsTag::GetMultiSite");
}

bool PrefsTag::GetRSB() const
{
    return Get<bool>(m_values, "PrefsTag::GetRSB");
}

bool PrefsTag::GetSerialNumberTracking() const
{
    return Get<bool>(m_values, "PrefsTag::GetSerialNumberTracking");
}

bool PrefsTag::GetSerialNumberPurchases() const
{
    return Get<bool>(m_values, "PrefsTag::GetSerialNumberPurchases");
}

short PrefsTag::GetUoMFeature() const
{
    return Get<short>(m_values, "PrefsTag::GetUoMFeature");
}

bool PrefsTag::IsWarehouseManagerTypeAdded() const
{
    return Get<bool>(m_values, "PrefsTag::IsWarehouseManagerTypeAdded");
}

// Here "Is" is the prefix that gets removed, which leaves "BinsUpdated", the key that
// SetBinsUpdated writes.
bool PrefsTag::IsBinsUpdated() const
{
    return Get<bool>(m_values, "PrefsTag::IsBinsUpdated");
}

void PrefsTag::SetBinsUpdated(bool updated)
{
    Set(m_values, "PrefsTag::SetBinsUpdated", updated);
}

bool PrefsTag::IsPickerUpdated() const
{
    return Get<bool>(m_values, "PrefsTag::IsPickerUpdated");
}

// Writes "PickerUpdated", which IsPickerUpdated reads back.
void PrefsTag::SetPickerUpdated(bool updated)
{
    Set(m_values, "PrefsTag::SetPickerUpdated", updated);
}

bool PrefsTag::GetPrePaymentEnabled(const char* context) const
{
    // The context is recorded with the call but does not affect the answer: every context gets the
    // same value.
    return Get<bool>(m_values, "PrefsTag::GetPrePaymentEnabled", context);
}

LONG PrefsTag::GetPayrollState() const
{
    return Get<LONG>(m_values, "PrefsTag::GetPayrollState");
}

bool PrefsTag::GetRADEZEUsedForMoneyMovementOnboarding() const
{
    return Get<bool>(m_values, "PrefsTag::GetRADEZEUsedForMoneyMovementOnboarding");
}

EMAILSendPrefType PrefsTag::GeteMailPref() const
{
    // The key is "eMailPref" with a small e, following the method's spelling. It is not the
    // "Email" key of GetEmail.
    return Get<EMAILSendPrefType>(m_values, "PrefsTag::GeteMailPref");
}

int PrefsTag::GetRemindInvoiceDueDays() const
{
    return Get<int>(m_values, "PrefsTag::GetRemindInvoiceDueDays");
}

int PrefsTag::GetRemindInvoiceAlmostDueDays() const
{
    return Get<int>(m_values, "PrefsTag::GetRemindInvoiceAlmostDueDays");
}

bool PrefsTag::GetSaveTransBeforePrint() const
{
    return Get<bool>(m_values, "PrefsTag::GetSaveTransBeforePrint");
}

void PrefsTag::GetBillPaymentStyle(CCustomStyle& style) const
{
    // The caller's style is replaced as a whole by one built from the stored number.
    style = CCustomStyle(Get<int>(m_values, "PrefsTag::GetBillPaymentStyle"));
}

void PrefsTag::GetPaymentReceiptStyle(CCustomStyle& style) const
{
    style = CCustomStyle(Get<int>(m_values, "PrefsTag::GetPaymentReceiptStyle"));
}

bool PrefsTag::GetOneWindowMode() const
{
    return Get<bool>(m_values, "PrefsTag::GetOneWindowMode");
}

bool PrefsTag::GetShowToolbar() const
{
    return Get<bool>(m_values, "PrefsTag::GetShowToolbar");
}

short PrefsTag::GetBillDueDateDelay() const
{
    return Get<short>(m_values, "PrefsTag::GetBillDueDateDelay");
}

std::uint8_t PrefsTag::GetKeepRunningForQuickStartups() const
{
    return Get<std::uint8_t>(m_values, "PrefsTag::GetKeepRunningForQuickStartups");
}

bool PrefsTag::GetDisableOTMMs() const
{
    return Get<bool>(m_values, "PrefsTag::GetDisableOTMMs");
}

std::uint8_t PrefsTag::GetAutoLogonToServices() const
{
    return Get<std::uint8_t>(m_values, "PrefsTag::GetAutoLogonToServices");
}

// Takes and stores a byte, matching the type that GetAutoLogonToServices reads.
void PrefsTag::SetAutoLogonToServices(std::uint8_t flag)
{
    Set(m_values, "PrefsTag::SetAutoLogonToServices", flag);
}

std::uint8_t PrefsTag::GetNetworkEnabled() const
{
    return Get<std::uint8_t>(m_values, "PrefsTag::GetNetworkEnabled");
}

void PrefsTag::SetNetworkEnabled(std::uint8_t flag)
{
    Set(m_values, "PrefsTag::SetNetworkEnabled", flag);
}

bool PrefsTag::GetAutoApply() const
{
    return Get<bool>(m_values, "PrefsTag::GetAutoApply");
}

bool PrefsTag::GetAutoCalculatePayment() const
{
    return Get<bool>(m_values, "PrefsTag::GetAutoCalculatePayment");
}

bool PrefsTag::GetUseUndepositedFundsAsDefault() const
{
    return Get<bool>(m_values, "PrefsTag::GetUseUndepositedFundsAsDefault");
}

// Pairs with GetDisableOTMMs; true means disabled, so the sense is the reverse of an "enabled"
// flag.
void PrefsTag::SetDisableOTMMs(bool disable)
{
    Set(m_values, "PrefsTag::SetDisableOTMMs", disable);
}

bool PrefsTag::GetShowIPM() const
{
    return Get<bool>(m_values, "PrefsTag::GetShowIPM");
}

// State and visibility come from the same alert entry. An id that is not in the store gives the
// state of a default Alert, so callers cannot tell an unknown alert from one in its default state.
short PrefsTag::GetMorvProActiveAlertState(const TString& id) const
{
    return AlertOf(m_values, "PrefsTag::GetMorvProActiveAlertState", id).state;
}

short PrefsTag::GetMorvProActiveAlertVisibilityState(const TString& id) const
{
    return AlertOf(m_values, "PrefsTag::GetMorvProActiveAlertVisibilityState", id).visibility;
}

std::vector<std::string> PrefsTag::GetCurrentVisibleAlerts() const
{
    Record("PrefsTag::GetCurrentVisibleAlerts");
    // Returns a copy, so changing the result does not change the store. This list is kept
    // separately from the alerts map that AlertOf searches.
    return m_values.visibleAlerts;
}

short PrefsTag::GetMorvCalendarCalendarView() const
{
    return Get<short>(m_values, "PrefsTag::GetMorvCalendarCalendarView");
}

// The view and its last session value have separate keys, so storing the last session value leaves
// GetMorvCalendarCalendarView as it was. The panel display below follows the same pattern.
short PrefsTag::GetMorvCalendarCalendarViewLastSessionValue() const
{
    return Get<short>(m_values, "PrefsTag::GetMorvCalendarCalendarViewLastSessionValue");
}

void PrefsTag::SetMorvCalendarCalendarViewLastSessionValue(short view)
{
    Set(m_values, "PrefsTag::SetMorvCalendarCalendarViewLastSessionValue", view);
}

short PrefsTag::GetMorvCalendarWeeklyView() const
{
    return Get<short>(m_values, "PrefsTag::GetMorvCalendarWeeklyView");
}

short PrefsTag::GetMorvCalendarPanelDisplay() const
{
    return Get<short>(m_values, "PrefsTag::GetMorvCalendarPanelDisplay");
}

short PrefsTag::GetMorvCalendarPanelDisplayLastSessionValue() const
{
    return Get<short>(m_values, "PrefsTag::GetMorvCalendarPanelDisplayLastSessionValue");
}

void PrefsTag::SetMorvCalendarPanelDisplayLastSessionValue(short display)
{
    Set(m_values, "PrefsTag::SetMorvCalendarPanelDisplayLastSessionValue", display);
}

short PrefsTag::GetMorvCalendarFilterSelected() const
{
    return Get<short>(m_values, "PrefsTag::GetMorvCalendarFilterSelected");
}

short PrefsTag::GetMorvCalendarUpcomingData() const
{
    return Get<short>(m_values, "PrefsTag::GetMorvCalendarUpcomingData");
}

short PrefsTag::GetMorvCalendarPastDueData() const
{
    return Get<short>(m_values, "PrefsTag::GetMorvCalendarPastDueData");
}

// Held as text and not as a bool, under "IsMorvCalendarUsed". Callers have to compare the string
// themselves.
TString PrefsTag::GetIsMorvCalendarUsed() const
{
    return Get<TString>(m_values, "PrefsTag::GetIsMorvCalendarUsed");
}

void PrefsTag::SetIsMorvCalendarUsed(const TString& used)
{
    Set(m_values, "PrefsTag::SetIsMorvCalendarUsed", used);
}

// Changes "CompanyName" only; the legal name has its own key and does not follow.
void PrefsTag::SetCompanyName(const TString& name)
{
    Set(m_values, "PrefsTag::SetCompanyName", name);
}

TString PrefsTag::GetLegalName() const
{
    return Get<TString>(m_values, "PrefsTag::GetLegalName");
}

void PrefsTag::SetLegalName(const TString& value)
{
    Set(m_values, "PrefsTag::SetLegalName", value);
}

TString PrefsTag::GetSocSecNum() const
{
    return Get<TString>(m_values, "PrefsTag::GetSocSecNum");
}

void PrefsTag::SetSocSecNum(const TString& value)
{
    Set(m_values, "PrefsTag::SetSocSecNum", value);
}

void PrefsTag::SetEmpID(const TString& value)
{
    Set(m_values, "PrefsTag::SetEmpID", value);
}

// The address without "Legal" in its name and the legal address are two sets of keys. Setting
// "Addr1" does not touch "LegalAddr1", and the same goes for city, zip, state and country.
TString PrefsTag::GetAddr1() const
{
    return Get<TString>(m_values, "PrefsTag::GetAddr1");
}

void PrefsTag::SetAddr1(const TString& value)
{
    Set(m_values, "PrefsTag::SetAddr1", value);
}

TString PrefsTag::GetAddr2() const
{
    return Get<TString>(m_values, "PrefsTag::GetAddr2");
}

void PrefsTag::SetAddr2(const TString& value)
{
    Set(m_values, "PrefsTag::SetAddr2", value);
}

TString PrefsTag::GetCity() const
{
    return Get<TString>(m_values, "PrefsTag::GetCity");
}

void PrefsTag::SetCity(const TString& value)
{
    Set(m_values, "PrefsTag::SetCity", value);
}

TString PrefsTag::GetZip() const
{
    return Get<TString>(m_values, "PrefsTag::GetZip");
}

void PrefsTag::SetZip(const TString& value)
{
    Set(m_values, "PrefsTag::SetZip", value);
}

void PrefsTag::SetLegalAddr1(const TString& value)
{
    Set(m_values, "PrefsTag::SetLegalAddr1", value);
}

TString PrefsTag::GetLegalAddr2() const
{
    return Get<TString>(m_values, "PrefsTag::GetLegalAddr2");
}

void PrefsTag::SetLegalAddr2(const TString& value)
{
    Set(m_values, "PrefsTag::SetLegalAddr2", value);
}

void PrefsTag::SetLegalCity(const TString& value)
{
    Set(m_values, "PrefsTag::SetLegalCity", value);
}

void PrefsTag::SetLegalZip(const TString& value)
{
    Set(m_values, "PrefsTag::SetLegalZip", value);
}

// Uses the key "Phone", while CDynamicPrefs uses "PhoneNumber" in the same store. A number set
// through one handle is therefore not written to the other's key; fax, email and web site are
// split the same way.
TString PrefsTag::GetPhone() const
{
    return Get<TString>(m_values, "PrefsTag::GetPhone");
}

void PrefsTag::SetPhone(const TString& value)
{
    Set(m_values, "PrefsTag::SetPhone", value);
}

TString PrefsTag::GetFax() const
{
    return Get<TString>(m_values, "PrefsTag::GetFax");
}

void PrefsTag::SetFax(const TString& value)
{
    Set(m_values, "PrefsTag::SetFax", value);
}

TString PrefsTag::GetEmail() const
{
    return Get<TString>(m_values, "PrefsTag::GetEmail");
}

void PrefsTag::SetEmail(const TString& value)
{
    Set(m_values, "PrefsTag::SetEmail", value);
}

TString PrefsTag::GetWebSite() const
{
    return Get<TString>(m_values, "PrefsTag::GetWebSite");
}

void PrefsTag::SetWebSite(const TString& value)
{
    Set(m_values, "PrefsTag::SetWebSite", value);
}

TString PrefsTag::GetDisplayedIndustryName() const
{
    return Get<TString>(m_values, "PrefsTag::GetDisplayedIndustryName");
}

void PrefsTag::SetDisplayedIndustryName(const TString& value)
{
    Set(m_values, "PrefsTag::SetDisplayedIndustryName", value);
}

TString PrefsTag::GetStarterIndustryId() const
{
    return Get<TString>(m_values, "PrefsTag::GetStarterIndustryId");
}

void PrefsTag::SetStarterIndustryId(const TString& value)
{
    Set(m_values, "PrefsTag::SetStarterIndustryId", value);
}

TString PrefsTag::GetCompanyTypeForPaaf() const
{
    return Get<TString>(m_values, "PrefsTag::GetCompanyTypeForPaaf");
}

void PrefsTag::SetCompanyTypeForPaaf(const TString& value)
{
    Set(m_values, "PrefsTag::SetCompanyTypeForPaaf", value);
}

short PrefsTag::GetPaafStatus() const
{
    return Get<short>(m_values, "PrefsTag::GetPaafStatus");
}

// Changes the preference only. WritePaafStatusToDB is the call that changes the stored activation
// status.
void PrefsTag::SetPaafStatus(short state)
{
    Set(m_values, "PrefsTag::SetPaafStatus", state);
}

void PrefsTag::WritePaafStatusToDB(short state)
{
    standin::Record("PrefsTag::WritePaafStatusToDB", state);
    // Writes to PaymentsActivation and not to the preference values, so GetPaafStatus is not
    // updated by this. A caller that wants both to agree must call SetPaafStatus too.
    standin::The<standin::PaymentsActivation>().storedStatus = state;
}

short PrefsTag::GetState() const
{
    return Get<short>(m_values, "PrefsTag::GetState");
}

void PrefsTag::SetState(short value)
{
    Set(m_values, "PrefsTag::SetState", value);
}

// Its counterpart GetLegalState reads the same short; the state set by SetState is separate.
void PrefsTag::SetLegalState(short value)
{
    Set(m_values, "PrefsTag::SetLegalState", value);
}

short PrefsTag::GetCountry() const
{
    return Get<short>(m_values, "PrefsTag::GetCountry");
}

void PrefsTag::SetCountry(short value)
{
    Set(m_values, "PrefsTag::SetCountry", value);
}

short PrefsTag::GetIncomeTaxForm() const
{
    return Get<short>(m_values, "PrefsTag::GetIncomeTaxForm");
}

void PrefsTag::SetIncomeTaxForm(short value)
{
    Set(m_values, "PrefsTag::SetIncomeTaxForm", value);
}

short PrefsTag::GetBusType() const
{
    return Get<short>(m_values, "PrefsTag::GetBusType");
}

void PrefsTag::SetBusType(short value)
{
    Set(m_values, "PrefsTag::SetBusType", value);
}

short PrefsTag::GetTaxBegin() const
{
    return Get<short>(m_values, "PrefsTag::GetTaxBegin");
}

void PrefsTag::SetTaxBegin(short value)
{
    Set(m_values, "PrefsTag::SetTaxBegin", value);
}

// Read as a short although the name suggests a switch, and SetDockNewUserGuide stores a short to
// match.
short PrefsTag::GetDockNewUserGuide() const
{
    return Get<short>(m_values, "PrefsTag::GetDockNewUserGuide");
}

void PrefsTag::SetDockNewUserGuide(short value)
{
    Set(m_values, "PrefsTag::SetDockNewUserGuide", value);
}

short PrefsTag::GetHomePageIsNewUserGuideCollapsed() const
{
    return Get<short>(m_values, "PrefsTag::GetHomePageIsNewUserGuideCollapsed");
}

void PrefsTag::SetHomePageIsNewUserGuideCollapsed(short value)
{
    Set(m_values, "PrefsTag::SetHomePageIsNewUserGuideCollapsed", value);
}

// The counterpart of GetFiscalBegin. It does not change "TaxBegin", which SetTaxBegin stores on
// its own.
void PrefsTag::SetFiscalBegin(short month)
{
    Set(m_values, "PrefsTag::SetFiscalBegin", month);
}

char* PrefsTag::GetAddressLine(int line)
{
    Record("PrefsTag::GetAddressLine", line);
    // Lines run from 0 to kAddressLines - 1; other numbers give null. The pointer leads straight
    // into the stored line, so text written through it takes effect at once, without passing
    // through Set or being recorded. These lines are not the "Addr1" and "Addr2" values.
    return line >= 0 && line < kAddressLines ? m_values.addressLines[line].data() : nullptr;
}

// Only records which groups were asked for. The setters have already put their values in the
// shared store, so nothing is left to carry over here.
void PrefsWriteAll(int groups)
{
    Record("PrefsWriteAll", groups);
}

void PrefCreateMessageTemplate()
{
    Record("PrefCreateMessageTemplate");
}

void CDynamicPrefs::SetPhoneNumber(const TString& number)
{
    // CDynamicPrefs keeps no values of its own: its methods go to the shared PrefsValues, so a
    // change is visible through any CDynamicPrefs object.
    Set(The<PrefsValues>(), "CDynamicPrefs::SetPhoneNumber", number);
}

TString CDynamicPrefs::GetFaxNumber() const
{
    return Get<TString>(The<PrefsValues>(), "CDynamicPrefs::GetFaxNumber");
}

void CDynamicPrefs::SetFaxNumber(const TString& number)
{
    Set(The<PrefsValues>(), "CDynamicPrefs::SetFaxNumber", number);
}

void CDynamicPrefs::SetWebSiteAddress(const TString& address)
{
    Set(The<PrefsValues>(), "CDynamicPrefs::SetWebSiteAddress", address);
}

Util::Status PrefsTag::ReadDBPreferences(const char* key, TString& value) const
{
    // The key is used as given and the text comes from the company text store, so PreferenceOf and
    // the PrefsValues keys are not involved.
    return ReadCompanyText("PrefsTag::ReadDBPreferences", key, value);
}

Util::Status PrefsTag::WriteDBPreferences(const char* key, const char* value)
{
    // The writing half of ReadDBPreferences. It does not change what the named getters of this
    // class return.
    return WriteCompanyText("PrefsTag::WriteDBPreferences", key, value);
}

TString CDynamicPrefs::GetEmailAddress() const
{
    return Get<TString>(The<PrefsValues>(), "CDynamicPrefs::GetEmailAddress");
}

// Stores under "EmailAddress", the key GetEmailAddress reads; PrefsTag::GetEmail looks under
// "Email".
void CDynamicPrefs::SetEmailAddress(const TString& address)
{
    Set(The<PrefsValues>(), "CDynamicPrefs::SetEmailAddress", address);
}

// Reads what SetWebSiteAddress stored, not the value of PrefsTag::SetWebSite.
TString CDynamicPrefs::GetWebSiteAddress() const
{
    return Get<TString>(The<PrefsValues>(), "CDynamicPrefs::GetWebSiteAddress");
}

// Reads "PhoneNumber", so it reflects CDynamicPrefs::SetPhoneNumber and not PrefsTag::SetPhone.
TString CDynamicPrefs::GetPhoneNumber() const
{
    return Get<TString>(The<PrefsValues>(), "CDynamicPrefs::GetPhoneNumber");
}
