#pragma once

// The applications that reach the company file through the host's web connector.
class WebConnectorApps
{
public:
    // Whether one of the newer kind is set up for the open company. False while none is open.
    static bool IsWC3AppConfigured();
};
