// The conflict-resolution tool, and the pane's requests to the online service for form templates.

#include "platform/host/FormStylesLib/TemplateUpload.h"
#include "platform/host/AppServicesLib/System.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/interop/IdentityManager.h"
#include "platform/interop/MaintenanceAlerts.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "tessara/navigation.h"

namespace {

constexpr std::size_t kLongestToolText = 511;

std::string ToolText(const wchar_t* text)
{
    std::string narrow = ToNarrow(text);
    narrow.resize(std::min(narrow.size(), kLongestToolText));
    return narrow;
}

} // namespace

void SetConflictResolutionToolInfo(const char* first, const char* second, const char* third, int fourth, int fifth)
{
    LeftNavPaneViewModel().SetConflictResolutionToolInfo(ToBstrOrNull(first).Get(), ToBstrOrNull(second).Get(),
                                                         ToBstrOrNull(third).Get(), fourth, fifth);
    MorvDiagnosticsDashboardViewModel::SetConflictResolutionToolInfo(
        ToBstrOrNull(first).Get(), ToBstrOrNull(second).Get(), ToBstrOrNull(third).Get(), fourth, fifth);
}

void SMPerformConflictDataResolution(const SMConflictResolutionInfo* info)
{
    if (!SystemIsOpen() || !CurrentUserIsOwner())
        return LogInfo("SMPerformConflictDataResolution got called, either company file is not open or current user is "
                       "non Admin");
    if (!info)
        return LogInfo("SMPerformConflictDataResolution structure is empty");
    SetConflictResolutionToolInfo(ToolText(info->first).c_str(), ToolText(info->second).c_str(),
                                  ToolText(info->third).c_str(), info->fourth, info->fifth);
}

void LaunchConflictResolutionToolFromOutside()
{
    LeftNavPaneViewModel().LaunchConflictResolutionToolFromOutside();
}

void GetOAuthAuthorizationHeaderForTemplateUpload(Util::TString& header)
{
    const Bstr text(LeftNavPaneViewModel().GetOAuthAuthorizationHeaderForTemplateUpload());
    header = Util::TString(text.Get());
}

char* GetOauthBasedWebResponse(const char* request)
{
    return Guarded<char*>(nullptr, Silently, [request] {
        const Bstr answer(LeftNavPaneViewModel::GetOauthBasedWebResponse(ToBstrOrNull(request).Get()));
        return LocalCopy(ToNarrow(answer.Get()));
    });
}

void UploadTemplatesAfterSync(const char* request)
{
    std::string tokens;
    static_cast<void>(MorvIdentityManagerCPPWrapper().GetOauthTokens(tokens));
    if (tokens.empty())
        return LogInfo("No OAuth tokens stored in DB, hence no silent template upload triggered");
    Util::TString result;
    if (UploadTemplates(GetOAuthAuthorizationHeaderForTemplateUpload, request, result, 0, false))
        LogInfo("UploadTemplates successfully after sync!");
}
