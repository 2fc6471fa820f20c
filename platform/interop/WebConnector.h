#pragma once

// The managed side of the web connector: this machine's identity in its configuration data file, the status of an
// app, the removal of an app and the connector's own message box.

#include <string>

class WebConnectorInterop
{
public:
    // Empty when the configuration data file names none.
    static std::string GetWC3MachineIdentifierFromConfigDataFile();
    // Fills the status text and number of the app.
    static bool GetWC3AppStatus(std::string appId, std::string& text, int& number, bool flag);
    static bool RemoveApp(const std::string& appId, const std::string& hostId);
    // The button pressed.
    static int ShowMessageBox(const std::string& first, const std::string& second, const std::string& third);
};
