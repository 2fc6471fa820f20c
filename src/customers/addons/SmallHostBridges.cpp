// The online targeting of messages, the online configuration's migration address, the download of the online
// services' file, and the exports that the host still calls but that have nothing left to do.

#include "platform/host/SettingsLib/OnlineConfiguration.h"
#include "platform/interop/QuickSetupWindow.h"
#include "platform/interop/TandryservicesFileDownloader.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/customers.h"

TESSARA_EXPORT void InitateSelectiveTargettingRequest()
{
    // There is no result to return, so the log is the only trace of a failure.
    Guarded([] { LogError("InitateSelectiveTargettingRequest - Failed to execute "); },
            [] { QuickSetupWindow::InitateSelectiveTargettingRequest(); });
}

// The eight texts are the caller's own strings, passed by reference; after a failure some of them
// may already have changed.
TESSARA_EXPORT void selectiveTargetting(std::string& text1, std::string& text2, std::string& text3, std::string& text4,
                                        std::string& text5, std::string& text6, std::string& text7, std::string& text8)
{
    Guarded([] { LogError("selectiveTargetting - Failed to execute"); },
            [&] { QuickSetupWindow::selectiveTargetting(text1, text2, text3, text4, text5, text6, text7, text8); });
}

// Null means either that no address was found or that an exception was caught; only the second is
// logged. Otherwise the caller gets a copy, because the text in url ends with this function.
TESSARA_EXPORT char* GetOCDableAWSMigrationUrl(const char* name)
{
    return Guarded(
        static_cast<char*>(nullptr), [] { LogError("GetOCDableAWSMigrationUrl. Exception while allocating memory"); },
        [&] {
            Util::TString url;
            GetOCDableAWSUrl(name, url);
            return url.IsEmpty() ? nullptr : LocalCopy(url);
        });
}

TESSARA_EXPORT void DownloadTandryservices()
{
    TandryservicesFileDownloaderInterop::DownloadTandryservices();
}

TESSARA_EXPORT void MiniDocCenterClosedCleanUp() {}

// This export and those below it answer with constants and read no state, so they can be called at
// any time: the three bool ones say true, the two country checks 0.
TESSARA_EXPORT bool CanShowOrbixWindow()
{
    return true;
}

TESSARA_EXPORT bool CheckIfTrackingEnabled()
{
    return true;
}

TESSARA_EXPORT bool ShowMulticurrencyMessage()
{
    return true;
}

TESSARA_EXPORT int IsCountryCAUK()
{
    return 0;
}

TESSARA_EXPORT int IsCountryUK()
{
    return 0;
}
