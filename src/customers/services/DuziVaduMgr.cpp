// The services centre's native side: the window's life, a service's tile, the company's employer id, the user's right
// to the centre, the freeing of the services when the company file closes, and the centre's usage events.

#include "platform/host/AppServicesLib/FeaturePermission.h"
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/FederalIDType.h"
#include "platform/host/ToolsLib/Notify.h"
#include "platform/interop/DuziVadu.h"
#include "src/customers/services/DuziVaduParser.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/customers.h"

#include <cstring>

namespace {

constexpr int kServicesCentreFeature = 66;
constexpr int kAllActions = 0;

constexpr ULONG kEISLayerEvent = 207;
constexpr ULONG kGeneralServicesEvent = 208;
constexpr ULONG kOrbixAppsEvent = 210;
constexpr ULONG kFingerprintsEvent = 213;
constexpr ULONG kCentreEvent = 60;

// Frees the services when the company file closes, once: it deletes itself after the first such notice. Each
// registration makes one.
class DuzivaduSystemNotifier final : public CNotify<CNotifySystemClosingDataSaved>
{
    void OnNotify(const CNotifySystemClosingDataSaved&) override
    {
        DuziVaduWindow::UnloadServices();
        delete this;
    }
};

} // namespace

TESSARA_EXPORT HWND LaunchDuziVaduCenter(HWND parent, int x, int y, int width, int height)
{
    return DuziVaduWindow::Launch(parent, x, y, width, height);
}

TESSARA_EXPORT void LaunchService(Util::TString& first, Util::TString& second, Util::TString& third)
{
    DuziVaduWindow::LaunchService(first.c_str(), second.c_str(), third.c_str());
}

TESSARA_EXPORT void HandleMorvToDuziVaduNotification(const std::string& text)
{
    DuziVaduWindow::RefreshDuziVadu(text);
}

TESSARA_EXPORT void SetDuziVaduData(const std::string& data)
{
    DuziVaduWindow::SetCompanyData(data);
}

TESSARA_EXPORT void GetFtuRect(int index, CRect* rect)
{
    DuziVaduWindow::GetFtuRect(index, rect);
}

TESSARA_EXPORT void RefreshMyCompany()
{
    DuziVaduWindow::RefreshMyCompany();
}

TESSARA_EXPORT void RefreshSignInName()
{
    DuziVaduWindow::RefreshSignInName();
}

TESSARA_EXPORT void UnloadDuzivadu()
{
    DuziVaduWindow::CloseDuzivadu();
}

TESSARA_EXPORT void UnloadDuzivaduServices()
{
    DuziVaduWindow::UnloadServices();
}

// The buffer is cleared over its size and gets as much of the tile as fits before a terminator.
TESSARA_EXPORT bool GetDuzivaduServiceInfo(const char* moduleName, char* buffer, int* size)
{
    std::string tile;
    const bool found = DuziVaduParser::ReadDuzivaduSvcModuleData(moduleName, tile);
    if (buffer && size && *size >= 1)
    {
        const auto room = static_cast<std::size_t>(*size);
        std::memset(buffer, 0, room);
        TruncateToBuffer(tile, buffer, room);
    }
    return found;
}

TESSARA_EXPORT char* GetEIN()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return TaskCopy(preferences ? preferences->GetEmpID() : Util::TString());
}

TESSARA_EXPORT bool IsValidEIN(char* text)
{
    return FederalIDType(text).IsValid(true);
}

TESSARA_EXPORT bool IsUserHasPermission()
{
    return FeaturePermissionAvailableWithoutDelayedMsg(kServicesCentreFeature, kAllActions, true, false) != 0;
}

TESSARA_EXPORT void RegisterSystemCloseNotifier()
{
    new DuzivaduSystemNotifier;
}

TESSARA_EXPORT void TrackEISLayerUsage(const char* text)
{
    TrackText(kEISLayerEvent, text);
}

TESSARA_EXPORT void TrackDuziVaduGenSvcsUsage(const char* text)
{
    TrackText(kGeneralServicesEvent, text);
}

TESSARA_EXPORT void TrackDuziVaduOrbixApps(const char* text)
{
    TrackText(kOrbixAppsEvent, text);
}

TESSARA_EXPORT void TrackDuziVaduFingerprintsUsage(const char* text)
{
    TrackText(kFingerprintsEvent, text);
}

TESSARA_EXPORT void TrackMorvDuziVaduEvents(int value)
{
    TrackNumber(kCentreEvent, value);
}
