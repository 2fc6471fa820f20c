// What the payments windows and the host's web pages ask of the payment services: the in-product browser window, the
// main window's client area, the sign-up status and the card-payment counts.

#include "platform/host/AppServicesLib/ApplicationCDS.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/ConfigEngineLib/ACEAccess.h"
#include "platform/host/ConfigEngineLib/IConditionEvaluator.h"
#include "platform/host/DataCoreLib/DMDatabase.h"
#include "platform/host/PayrollServicesLib/DirectDeposit.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "platform/windows/Windows.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "tessara/payments.h"
#include "tessara/payments/SPADataHelper.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr const char* kRowCountPreference = "PAYMENTSERVICES.SPATRANSACTIONCOUNT";

// The onboarding browser window's size. Width and height stay texts throughout: they go into the command as the
// remote configuration wrote them.
struct BrowserWindowSettings
{
    Util::TString width = "1013";
    Util::TString height = "593";
    bool fullClient = false;

    BrowserWindowSettings()
    {
        if (FileSystem::DCE::GetConfigEngineStatus() != FileSystem::DCE::kReady)
            return;
        if (const std::string value = Remote("Height"); !value.empty())
            height = value.c_str();
        if (const std::string value = Remote("Width"); !value.empty())
            width = value.c_str();
        if (const std::string value = Remote("FullClient"); !value.empty())
            fullClient = value == "1";
    }

    static std::string Remote(const char* key)
    {
        std::string value;
        FileSystem::DCE::GetValue3("PaymentsOnboarding", "BrowserWindow", key, value);
        return value;
    }
};

// The browser's fixed arguments, before and after its size.
constexpr std::pair<const char*, const char*> kBrowserLook[] = {
    {"hideMaximizeButton", "y"},
    {"hideMinimizeButton", "y"},
    {"mimicAppCard", "y"},
    {"showToolbar", "n"},
    {"modal", "y"},
    {"HideURL", "y"},
};
constexpr std::pair<const char*, const char*> kBrowserBehaviour[] = {
    {"center", "y"},
    {"hideGlobeIcon", "y"},
    {"restrictResizing", "y"},
};

} // namespace

void OpenURLinMorvBrowser(const char* url)
{
    const BrowserWindowSettings size;
    CArguments arguments;
    arguments.PutString("url", url ? url : "");
    for (const auto& [key, value] : kBrowserLook)
        arguments.PutString(key, value);
    if (size.fullClient)
        arguments.PutString("browserSize", "fullClient");
    else
    {
        arguments.PutString("Height", size.height);
        arguments.PutString("Width", size.width);
    }
    for (const auto& [key, value] : kBrowserBehaviour)
        arguments.PutString(key, value);
    ExecuteCommand(CCommandAndArgs("morvw:morvbrowser", arguments));
}

void FullClientWindowCoordinates(int32_t* x, int32_t* y, int32_t* width, int32_t* height)
{
    const HWND client = GetMorvClientWind();
    POINT corner{0, 0};
    ClientToScreen(client, &corner);
    RECT area{};
    GetClientRect(client, &area);
    *x = corner.x;
    *y = corner.y;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
}

void LaunchSPAWindow()
{
    SPADataHelper helper;
    helper.ReadAndPushSPAPriorityCode();
    helper.LaunchSPAWizard();
}

char* GetSPAStatus()
{
    Util::TString status;
    if (AppFW::IConditionEvaluator* evaluator = AppFW::IConditionEvaluator::Find())
    {
        Util::Variant value;
        if (evaluator->Evaluate(Util::TString("PaymentServices.UserSPAStatus"), value).Succeeded())
            status = value.GetString();
    }
    return LocalCopy(status);
}

ULONG CreditCardPaymentRowsInDBTable()
{
    ULONG rows = 0;
    static_cast<void>(DMDatabase().GetNumberOfRowsInTable("ar_card_payment", nullptr, rows));
    return rows;
}

ULONG GetCreditCardPaymentRowCount()
{
    const Util::TString text = ReadCompanyPreference(kRowCountPreference);
    if (text.IsEmpty() || text == "0")
        return 0;
    // Base 0 on purpose: the count has always been read this way, so "010" is 8. The host reads it into 32 bits, where
    // a number past them reads as the greatest.
    const unsigned long count = std::strtoul(text.c_str(), nullptr, 0);
    return static_cast<ULONG>(std::min<unsigned long>(count, std::numeric_limits<ULONG>::max()));
}

void SetCreditCardPaymentRowCount(ULONG count)
{
    static_cast<void>(WriteCompanyPreference(kRowCountPreference, Formatted("%lu", count).c_str()));
}

char* GetMasterAccountId()
{
    return LocalCopy(ReadUserPreference("MASTERACCOUNTID"));
}

char* GetSBSSettingsFor(const char* key)
{
    return LocalCopy(ACE::ACEAccess::GetURLAddress(key));
}

char* LookupSBSSettingsFor(const char* key)
{
    return GetSBSSettingsFor(key);
}

bool CheckDDEnabled(bool flag)
{
    return IsDirectDepositActive(flag) != 0;
}
