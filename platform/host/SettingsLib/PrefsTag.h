#pragma once

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/ToolsLib/Notify.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "platform/windows/Types.h"

#include <string>
#include <vector>

class CCurrency;
class CCustomStyle;
struct PrefsValues;

// Which form of mileage tracking the company uses.
enum class TrackMileageVersionTag : short
{
    Classic = 0,
    NewMode = 1,
};

enum class EMAILSendPrefType : int
{
    HostService = 1,
    Mapi = 2,
    WebMail = 3,
};

// The company's preferences. Only the host makes these.
class PrefsTag
{
public:
    explicit PrefsTag(PrefsValues& values) : m_values(values) {}

    // The company and its file.
    Util::TString GetCompanyName() const;
    // The business, as the set-up interview and the business information write it. Codes of countries, states,
    // tax forms and business types are the host's.
    void SetCompanyName(const Util::TString& name);
    Util::TString GetLegalName() const;
    void SetLegalName(const Util::TString& value);
    Util::TString GetSocSecNum() const;
    void SetSocSecNum(const Util::TString& value);
    void SetEmpID(const Util::TString& value);
    Util::TString GetAddr1() const;
    void SetAddr1(const Util::TString& value);
    Util::TString GetAddr2() const;
    void SetAddr2(const Util::TString& value);
    Util::TString GetCity() const;
    void SetCity(const Util::TString& value);
    Util::TString GetZip() const;
    void SetZip(const Util::TString& value);
    void SetLegalAddr1(const Util::TString& value);
    Util::TString GetLegalAddr2() const;
    void SetLegalAddr2(const Util::TString& value);
    void SetLegalCity(const Util::TString& value);
    void SetLegalZip(const Util::TString& value);
    Util::TString GetPhone() const;
    void SetPhone(const Util::TString& value);
    Util::TString GetFax() const;
    void SetFax(const Util::TString& value);
    Util::TString GetEmail() const;
    void SetEmail(const Util::TString& value);
    Util::TString GetWebSite() const;
    void SetWebSite(const Util::TString& value);
    Util::TString GetDisplayedIndustryName() const;
    void SetDisplayedIndustryName(const Util::TString& value);
    Util::TString GetStarterIndustryId() const;
    void SetStarterIndustryId(const Util::TString& value);
    Util::TString GetCompanyTypeForPaaf() const;
    void SetCompanyTypeForPaaf(const Util::TString& value);
    // The payments activation state; Set changes it in memory, Write stores it in the company file.
    short GetPaafStatus() const;
    void SetPaafStatus(short state);
    void WritePaafStatusToDB(short state);
    short GetState() const;
    void SetState(short value);
    void SetLegalState(short value);
    short GetCountry() const;
    void SetCountry(short value);
    short GetIncomeTaxForm() const;
    void SetIncomeTaxForm(short value);
    short GetBusType() const;
    void SetBusType(short value);
    short GetTaxBegin() const;
    void SetTaxBegin(short value);
    short GetDockNewUserGuide() const;
    void SetDockNewUserGuide(short value);
    short GetHomePageIsNewUserGuideCollapsed() const;
    void SetHomePageIsNewUserGuideCollapsed(short value);
    void SetFiscalBegin(short month);
    // The company's address as printed, a line of kAddressLineWidth characters and a terminator each, changed in
    // place and saved with the rest. Null beyond the last line.
    static constexpr int kAddressLines = 5;
    static constexpr std::size_t kAddressLineWidth = 42;
    char* GetAddressLine(int line);
    Util::TString GetVantorEmail() const;
    void SetVantorEmail(const Util::TString& email);
    // The order the payments activation placed with the merchant service.
    void SetPaafMerOrderId(LONG id);
    Util::TString GetEmpID() const; // the federal employer id, empty when the company has none
    Util::TString GetBackupPath() const;
    short GetFiscalBegin() const; // the first month of the fiscal year
    bool GetCurrentFileIsSample() const;

    // The company's legal details, as it files its tax forms.
    Util::TString GetLegalAddr1() const;
    Util::TString GetLegalCity() const;
    short GetLegalState() const;   // the host's state code, 0 when none is set
    short GetLegalCountry() const; // the host's country code, 0 when none is set
    Util::TString GetLegalZip() const;
    static constexpr std::size_t kTaxIDSize = 128;
    // The tax id with its terminator, cut to fit a buffer of kTaxIDSize.
    void GetCompanyTaxID(char* buffer) const;
    // The version of the program that made the company file.
    short GetMorvXFileMajorVersion() const;
    short GetMorvXFileReleaseVersion() const;

    // The closed books and the accountant's copy.
    DateType32 GetCurrentClosingDate() const;
    Util::TString GetClosingDatePassword() const;
    bool HasPermissionForCloseDate() const;
    bool GetIsAccntntCopy() const;
    bool GetAccntntCopyExists() const;
    std::int64_t GetAccntntSplitTime() const; // in seconds since 1970
    DateType32 GetAccountantCopyDividingDate() const;

    // Features in use.
    bool GetUseANumbers() const;   // account numbers
    bool GetShowLowestSub() const; // an account by its own name only, not with its parents'
    bool GetUseClasses() const;    // class tracking
    bool GetUseMultiCurrency() const;
    // Not valid while the company has only its home currency.
    void GetHomeCurrency(CCurrency& currency) const;
    TrackMileageVersionTag GetTrackMileagePref() const;
    bool GetSalesTaxEnabled() const;
    bool GetAssignClasses() const;      // names carry a class
    short GetAssignClassesSpec() const; // what carries the class: 2 the names
    bool Get1099Enabled() const;
    short GetInventory() const; // 1 with inventory and purchase orders
    bool GetSalesOrderEnableFlag() const;
    bool GetSerialNumberSales() const;
    bool GetMultiSite() const;                  // stock is kept in several sites
    bool GetRSB() const;                        // and in bins inside them
    bool GetEnhancedInventoryReceiving() const; // item receipts carry the goods, bills only the charges
    // Any of the advanced inventory features: several sites, bins, serial numbers.
    bool IsAnyAdvancedInventoryFeatureTurnedOn() const;
    bool GetEnhancedPricing() const;       // advanced pricing rules
    bool GetSerialNumberTracking() const;  // serial numbers rather than lot numbers
    bool GetSerialNumberPurchases() const; // purchases carry serial or lot numbers
    short GetUoMFeature() const;           // units of measure: 0 off, otherwise the host's mode
    // The warehouse screens: whether their picker vendor type is set up, and the flags that a change of a picker or a
    // bin raises until the screens have read the lists again.
    bool IsWarehouseManagerTypeAdded() const;
    bool IsBinsUpdated() const;
    void SetBinsUpdated(bool updated);
    bool IsPickerUpdated() const;
    void SetPickerUpdated(bool updated);
    // The context says who asks, for the host's own tracking.
    bool GetPrePaymentEnabled(const char* context) const;
    LONG GetPayrollState() const; // 0 without payroll
    bool GetRADEZEUsedForMoneyMovementOnboarding() const;

    // Payments and services; the host keeps the two flags as bytes.
    std::uint8_t GetAutoLogonToServices() const;
    void SetAutoLogonToServices(std::uint8_t flag);
    std::uint8_t GetNetworkEnabled() const;
    void SetNetworkEnabled(std::uint8_t flag);
    bool GetAutoApply() const;            // payments are applied to the oldest invoices
    bool GetAutoCalculatePayment() const; // the amount received is the total of the applied invoices
    bool GetUseUndepositedFundsAsDefault() const;

    // Forms.
    EMAILSendPrefType GeteMailPref() const;
    // The days past due after which an invoice is overdue for a reminder, and the days before its due date from which
    // it is almost overdue.
    int GetRemindInvoiceDueDays() const;
    int GetRemindInvoiceAlmostDueDays() const;
    bool GetSaveTransBeforePrint() const;
    void GetBillPaymentStyle(CCustomStyle& style) const;
    void GetPaymentReceiptStyle(CCustomStyle& style) const;
    bool GetOneWindowMode() const; // the host keeps every window maximised
    bool GetShowToolbar() const;
    short GetBillDueDateDelay() const; // the days from a bill's date to its due date, when its terms say none
    // 1 when the host stays loaded in the background for quick start-ups; the host keeps it as a byte.
    std::uint8_t GetKeepRunningForQuickStartups() const;

    // Messages and alerts.
    bool GetDisableOTMMs() const; // one-time marketing messages
    void SetDisableOTMMs(bool disable);
    bool GetShowIPM() const; // in-product messages
    short GetMorvProActiveAlertState(const Util::TString& id) const;
    short GetMorvProActiveAlertVisibilityState(const Util::TString& id) const;
    std::vector<std::string> GetCurrentVisibleAlerts() const;

    // The calendar.
    short GetMorvCalendarCalendarView() const;
    short GetMorvCalendarCalendarViewLastSessionValue() const;
    void SetMorvCalendarCalendarViewLastSessionValue(short view);
    short GetMorvCalendarWeeklyView() const;
    short GetMorvCalendarPanelDisplay() const;
    short GetMorvCalendarPanelDisplayLastSessionValue() const;
    void SetMorvCalendarPanelDisplayLastSessionValue(short display);
    short GetMorvCalendarFilterSelected() const;
    short GetMorvCalendarUpcomingData() const;
    short GetMorvCalendarPastDueData() const;
    Util::TString GetIsMorvCalendarUsed() const;
    void SetIsMorvCalendarUsed(const Util::TString& used);

    // The company's texts of DBPreferences, by another door.
    Util::Status ReadDBPreferences(const char* key, Util::TString& value) const;
    Util::Status WriteDBPreferences(const char* key, const char* value);

private:
    PrefsValues& m_values;
};

// Both give the same object, and null while no company is open.
PrefsTag* PrefGetPrefHandle();
PrefsTag* GetPreferences();
// Saves the preferences; the flags say which groups, 7 all of them.
void PrefsWriteAll(int groups);
// Makes the company's message templates from its preferences.
void PrefCreateMessageTemplate();

// Sent when the user has changed the preferences. The records are good only during the notice.
struct CNotifyDataPrefsChanged
{
    const PrefsTag* before = nullptr;
    const PrefsTag* after = nullptr;
};
