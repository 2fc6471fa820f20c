// Single company facts that the set-up, payments-activation and business-information windows read and write. Texts
// are handed back as LocalAlloc copies, null when memory runs out. Without an open company the getters answer empty
// texts (or 0, false) and the setters do nothing.

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/AppServicesLib/SystemVersion.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/CDynamicPrefs.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/StateNames.h"
#include "src/foundation/Commands.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/setup.h"

namespace {

constexpr const char* kCompanyNameKey = "COMPANYNAME";
constexpr const char* kCompanyStateKey = "PAAF.COMPANYSTATE";
constexpr const char* kMerchantOrderKey = "PAAF.MERCHANTORDERID";
constexpr const char* kRefreshHomePage = "morvw:RefreshHomePage?bRefreshHomePage=HOMEPAGE_REFRESH";
// From this major version on the payments activation is no longer offered.
constexpr int kLastPaafVersion = 24;

struct CompanyType
{
    short code;
    const char* text;
};

constexpr CompanyType kCompanyTypes[] = {
    {3, "Sole Proprietorship"},
    {1000, "Corporation"},
    {1255, "S Corporation"},
    {1613, "Partnership or LLP"},
    {2000, "Non-Profit"},
    {2500, "Ret of Priv Foundn"},
    {2800, "Business Tx Ret"},
    {3000, "Single-Member LLC (Form-1040)"},
    {4000, "Multi-Member LLC (Form-1065)"},
};
constexpr const char* kOtherCompanyType = "Other / None";

const char* CompanyTypeText(short code)
{
    for (const CompanyType& type : kCompanyTypes)
        if (type.code == code)
            return type.text;
    return kOtherCompanyType;
}

// The text of a preference getter, or the empty text without an open company.
template <class Getter>
char* PreferenceCopy(Getter&& get)
{
    const PrefsTag* prefs = PrefGetPrefHandle();
    return LocalCopy(prefs ? get(*prefs) : std::string());
}

void WriteCompanyText(const char* key, const char* value)
{
    if (PrefsTag* prefs = PrefGetPrefHandle())
        prefs->WriteDBPreferences(key, value ? value : "");
}

} // namespace

TESSARA_EXPORT char* GetCFPreferenceValues(const char* key)
{
    Util::TString value;
    if (!DBPreferences::GetCompanyDBPreference(key, value).Succeeded())
        return nullptr;
    return LocalCopy(value.c_str());
}

TESSARA_EXPORT bool SetCFPreferenceValues(const char* key, const char* value)
{
    return DBPreferences::SetCompanyDBPreference(key, value).Succeeded();
}

TESSARA_EXPORT char* GetMyCompanyName()
{
    return PreferenceCopy([](const PrefsTag& prefs) {
        Util::TString name;
        prefs.ReadDBPreferences(kCompanyNameKey, name);
        return std::string(name.c_str());
    });
}

TESSARA_EXPORT void SetMyCompanyName(const char* name)
{
    Guarded(Complaint("Exception in SetMyCompanyName - failed to execute"), [&] {
        WriteCompanyText(kCompanyNameKey, name);
        LogInfo("SetuptaskDataMgr::SetMyCompany completed");
    });
}

TESSARA_EXPORT char* GetCompanyType()
{
    const PrefsTag* prefs = PrefGetPrefHandle();
    return LocalCopy(prefs ? CompanyTypeText(prefs->GetBusType()) : "");
}

TESSARA_EXPORT char* GetIndustryName()
{
    return PreferenceCopy([](const PrefsTag& prefs) { return std::string(prefs.GetDisplayedIndustryName().c_str()); });
}

TESSARA_EXPORT char* GetPhoneNumber()
{
    const CDynamicPrefs* dynamic = GetPDynPrefs();
    return LocalCopy(dynamic ? std::string(dynamic->GetPhoneNumber().c_str()) : std::string());
}

// Line 1, line 2, city, state name and zip, with "^" between them, empty ones too.
TESSARA_EXPORT char* GetLegalAddress()
{
    return PreferenceCopy([](const PrefsTag& prefs) {
        return std::string(prefs.GetLegalAddr1().c_str()) + "^" + prefs.GetLegalAddr2().c_str() + "^" +
               prefs.GetLegalCity().c_str() + "^" + StateNameFromStateType(prefs.GetLegalState()) + "^" +
               prefs.GetLegalZip().c_str();
    });
}

TESSARA_EXPORT bool IsSampleCompanyFile()
{
    const PrefsTag* prefs = GetPreferences();
    return prefs && prefs->GetCurrentFileIsSample();
}

TESSARA_EXPORT void SetCompanyState(const char* state)
{
    WriteCompanyText(kCompanyStateKey, state);
}

TESSARA_EXPORT void SetMerchantOrderID(const char* id)
{
    WriteCompanyText(kMerchantOrderKey, id);
}

TESSARA_EXPORT void SetPaafMerchantOrderID(LONG id)
{
    if (PrefsTag* prefs = PrefGetPrefHandle())
        prefs->SetPaafMerOrderId(id);
}

// The home page is refreshed whether or not the status changed.
TESSARA_EXPORT void SetPaafStatusFromESI(short status)
{
    if (PrefsTag* prefs = PrefGetPrefHandle())
    {
        prefs->SetPaafStatus(status);
        prefs->WritePaafStatusToDB(status);
    }
    RunCommandText(kRefreshHomePage);
}

TESSARA_EXPORT short GetPaafStatus()
{
    if (MultiUserMode())
        return 0;
    const PrefsTag* prefs = PrefGetPrefHandle();
    return prefs ? prefs->GetPaafStatus() : 0;
}

TESSARA_EXPORT short GetMorvPaafStatus()
{
    return GetPaafStatus();
}

TESSARA_EXPORT bool IsPaaFEnabled()
{
    CMorvSysVersion version;
    GetCurrentSystemVersion(version);
    return version.majorVersion < kLastPaafVersion;
}

TESSARA_EXPORT void SetVantorEmail(const char* email)
{
    if (PrefsTag* prefs = PrefGetPrefHandle())
        prefs->SetVantorEmail(email ? email : "");
}

TESSARA_EXPORT void SetVantorPaymentInfoFromESI()
{
    PrefGetPrefHandle();
}
