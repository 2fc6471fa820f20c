#pragma once

// Fetches the online services' file that the host reads at start.
class TandryservicesFileDownloaderInterop
{
public:
    static void DownloadTandryservices();
};
