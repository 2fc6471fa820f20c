// Payments activation: the company signs up for a merchant-service account from inside receiving payments. The window
// and its web pages read the company's data, its bank accounts, and record the activation state through these exports.

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/ConfigEngineLib/ACEAccess.h"
#include "platform/host/FeatureServicesLib/SendError.h"
#include "platform/host/FormsLib/ReceivePaymentForm.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/Date.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/payments.h"
#include "tessara/payments/PAAFDataHelper.h"

namespace {

constexpr const char* kCompanyState = "PAAF.COMPANYSTATE";
// The payments site, of which the legal page is one; a setting of the configuration engine.
constexpr const char* kPaymentsSiteKey = "SBS.PaymentsSite";
constexpr const char* kPaymentsSite = "https://payments.morvane.com";
constexpr ULONG kActivationEvents = 53;
constexpr int kHomePageWidgets[] = {1009, 1038};

// A text of the company's preferences; empty without a company.
template <class Read>
char* CompanyText(Read&& read)
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return LocalCopy(preferences ? read(*preferences) : Util::TString());
}

void OpenInBrowser(const Util::TString& address)
{
    CArguments arguments;
    arguments.PutString("url", address);
    arguments.PutString("modal", "y");
    arguments.PutString("HideURL", "y");
    ExecuteCommand(CCommandAndArgs("morvw:browser", arguments));
}

void OnLoadDataForPAAFExperienceCommand()
{
    PAAFDataHelper().ReadAndPushMorvDataToPAAFControl();
}

} // namespace

HWND LaunchReceivePaymentWindow(HWND parent, int first, int second, int third, int fourth)
{
    // The window opens even when its data could not be pushed.
    Guarded("ReceivePayments: Unable to launch Receive Payments Paaf Activation", [] {
        RegisterForLoadDataForPAAFExperienceCommand(OnLoadDataForPAAFExperienceCommand);
        PAAFDataHelper helper;
        helper.InitReceivePaymentActPaafEvents();
        helper.ReadAndPushMorvDataToPAAFControl();
    });
    return ReceivePaymentWindow::Launch(parent, first, second, third, fourth);
}

void CloseReceivePaymentWindow()
{
    CloseRecPaymentForm();
}

char* GetCompanyName()
{
    return CompanyText([](const PrefsTag& preferences) { return preferences.GetLegalName(); });
}

// The legal name too, as the sign-up pages have always been given it.
char* GetUserIndustryForPaaf()
{
    return GetCompanyName();
}

char* GetBusinessTypeForPaaf()
{
    return CompanyText([](const PrefsTag& preferences) { return preferences.GetCompanyTypeForPaaf(); });
}

// Every separator stands, so a company without an address gives "++++".
char* GetCompanyAddress()
{
    return CompanyText([](const PrefsTag& preferences) {
        return preferences.GetAddr1() + "+" + preferences.GetAddr2() + "+" + preferences.GetCity() + "+" +
               ReadCompanyPreference(kCompanyState) + "+" + preferences.GetZip();
    });
}

char* GetCompanyState()
{
    return LocalCopy(ReadCompanyPreference(kCompanyState));
}

char* GetPaafMerchantOrderID()
{
    return LocalCopy(ReadCompanyPreference("PAAF.MERCHANTORDERID"));
}

char* GetMorvSystemDate()
{
    const DateType32 today = GetSystemDate();
    char text[kDateTextSize];
    if (!*DateToString(text, today, kFourDigitYear))
        return LocalCopy("");
    return LocalCopy(Formatted("%04d-%02d-%02d", today.GetFullYear(), today.GetMonth(), today.GetDay()));
}

char* GetUserPhoneNumber()
{
    return CompanyText([](const PrefsTag& preferences) { return preferences.GetPhone(); });
}

char* GetUserSSNumber()
{
    return CompanyText([](const PrefsTag& preferences) { return preferences.GetSocSecNum(); });
}

char* GetUserTaxId()
{
    return CompanyText([](const PrefsTag& preferences) { return preferences.GetEmpID(); });
}

void IPDEnableAccessLinkDll(short first, short second, short third)
{
    CSendError::IPDEnableAccessLink(first, second, third);
}

// Each argument is one value of the address, however it reads.
void LoadSeeDetailsPage(const char* first, const char* second)
{
    const Util::TString address = ACE::ACEAccess::GetURLAddress("SBS.SignupMas") +
                                  "/pricing.wsp?appType=12&p=" + PercentEncoded(first).c_str() +
                                  "&b=" + PercentEncoded(second).c_str();
    OpenInBrowser(address);
}

void OpenPricingURLinMorvBrowser(const char* address)
{
    OpenInBrowser(address);
}

void LoadTermsConditionsPage()
{
    Util::TString site = ACE::ACEAccess::GetURLAddress(kPaymentsSiteKey);
    if (site.IsEmpty())
        site = kPaymentsSite;
    ExecuteCommandInCurrentContext(
        CCommandAndArgs(Util::TString("morvw:browser?modal=yes&HideURL=yes&url=") + site + "/legal"));
}

void RunPaafActivation()
{
    ExecuteCommand(CCommandAndArgs(Util::TString("morvw:Morv_RevpmtsActPaaf?ipdprioritycode=paafcussnapshot2")));
}

void SetPaafStatusFromRecvPmts(short state)
{
    PrefsTag* preferences = PrefGetPrefHandle();
    if (!preferences || preferences->GetPaafStatus() == state)
        return;
    preferences->SetPaafStatus(state);
    preferences->WritePaafStatusToDB(state);
    ExecuteCommand(CCommandAndArgs(Util::TString("morvw:RefreshHomePage?bRefreshHomePage=HOMEPAGE_REFRESH")));
    for (const int widget : kHomePageWidgets)
    {
        CArguments arguments;
        arguments.PutInt("WidgetId", widget);
        ExecuteCommand(CCommandAndArgs("morvw:refreshDashboard", arguments));
    }
    ExecuteCommandInCurrentContext(CCommandAndArgs(Util::TString("morvw:refreshform")));
}

// An event is sent for every state, 0 for those without a code of their own.
void LogPaafEventFromPaymentSnapshot()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    const short state = preferences ? preferences->GetPaafStatus() : 0;
    TrackNumber(kActivationEvents, state == 1 ? 21 : state == 2 ? 22 : 0);
}

void ReadBankAccountsInfo(std::vector<Util::TString>& entries)
{
    entries = PAAFDataHelper().ReadBankAccountsInfo();
}

short SaveBankInformation(const char* accountNumber, const char* routingNumber, const char* accountName)
{
    return PAAFDataHelper().SaveBankInformation(accountNumber, routingNumber, accountName);
}
