#pragma once

// The host's multi-monitor engine, which places the host's windows over several monitors. The copying members of
// MmsEngine and the constructors and destructor of IMmsApp are compiled by the bridge and marked for export; the rest
// is the engine's.

#include "platform/windows/Windows.h"
#include "tessara/export.h"

#include <cstdint>
#include <string>
#include <vector>

enum class MmsLogLevel : int
{
    Information = 0,
    Warning = 1,
    Error = 2,
};

struct MmsMonitorRecord
{
    std::string deviceName;
    std::uint8_t bounds[16] = {};   // the monitor's rectangle
    std::uint8_t workArea[16] = {}; // without the task bar
    std::uint8_t primary = 0;
    std::int32_t dpi = 96;
    std::int32_t index = 0;
};

// What the engine asks of the application it places.
class IMmsApp
{
public:
    TESSARA_API IMmsApp();
    TESSARA_API IMmsApp(const IMmsApp& other);
    TESSARA_API virtual ~IMmsApp();

    virtual HWND GetMainWindow() = 0;
    virtual HWND GetActiveChildWindow() = 0;
    virtual int GetChildWindowCount() = 0;
    virtual HWND GetChildWindow(int index) = 0;
    virtual bool IsChildWindow(HWND window) = 0;
    virtual bool GetWindowRect(HWND window, RECT& rect) = 0;
    virtual bool MoveWindow(HWND window, const RECT& rect) = 0;
    virtual bool IsModalOpen() = 0;
    virtual bool IsOneWindowMode() = 0;
    virtual bool IsMaximized(HWND window) = 0;
    virtual void Maximize(HWND window) = 0;
    virtual void Restore(HWND window) = 0;
    virtual void BringToFront(HWND window) = 0;
    virtual void OnMonitorsChanged() = 0;
    virtual void OnCanvasChanged(int width, int height) = 0;
    virtual bool SavePlacement(const std::string& placement) = 0;
    virtual std::string LoadPlacement() = 0;
    virtual void LogMessage(MmsLogLevel level, const std::string& message) = 0;
    virtual std::string GetString(int id) = 0;
    virtual bool IsEnabledByUser() = 0;
};

class MmsEngine
{
public:
    TESSARA_API MmsEngine(const MmsEngine& other);
    TESSARA_API MmsEngine& operator=(const MmsEngine& other);

    // Null while the engine is not running.
    static MmsEngine* Instance();

    bool IsMultiMonitorEnabled() const;
    void ShowError(const std::string& html);
    // False, with the message untouched, for a number that the engine has no message for.
    bool GetErrorString(int error, std::string& message) const;

private:
    MmsEngine() = default;
    friend struct MmsEngineHost;

    std::uint64_t m_app = 0;
    std::uint8_t m_canvas[16] = {};
    std::vector<std::int32_t> m_order;
    std::uint64_t m_flags = 0;
    std::vector<MmsMonitorRecord> m_monitors;
    std::int32_t m_primary = 0;
    std::int32_t m_selected = 0;
    std::int32_t m_state = 0;
};
