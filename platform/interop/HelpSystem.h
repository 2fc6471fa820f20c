#pragma once

// The managed help system.
class HelpSystemInterop
{
public:
    // Fetches the help configuration from the online service, for the help system's own later use.
    static void HelpConfigDownloader();
};
