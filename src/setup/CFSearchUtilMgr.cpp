// Finding and identifying company files, opening one through the host's dialog, searching texts in PDF documents, and
// the plain usage events of several windows.

#include "platform/host/AppServicesLib/ApplicationCDS.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/ToolsLib/FileDialogs.h"
#include "platform/host/ToolsLib/Product.h"
#include "platform/interop/CFSearchUtility.h"
#include "platform/interop/FileUtility.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/setup.h"

#include <string_view>

namespace {

// What the last run of the find-company wizard gave: the file, which the managed side keeps, and its figure.
struct WizardResult
{
    const wchar_t* file = nullptr;
    int details = 0;
};
WizardResult g_lastWizard;

constexpr const char* kOpenTitle = "Open a Company";
constexpr const char* kHelpId = "HAP_NO_HAP_ID";
constexpr const char* kCompanyFilter = "Morvane Files(*.MORVW, *.MORVB, *.MORVM)";
constexpr const char* kAccountantFilter = "Morvane Files(*.MORVW, *.MORVB, *.MORVM, *.MORVA, *.MORVX)";
constexpr int kOpenDialogFlags = 2;

// The accountant's copies and transfer files are offered in the accountant's edition.
bool OffersAccountantFiles()
{
    return std::string_view(UtilGetProdName(false, true, false).c_str()).find("Accountant") != std::string_view::npos;
}

} // namespace

TESSARA_EXPORT unsigned int IsSINStringPresentInPDFForT4(const char* first, const char* second)
{
    const Bstr firstText = ToBstrOrNull(first);
    const Bstr secondText = ToBstrOrNull(second);
    return FileUtility::IsSINStringPresentInPDFForT4(firstText.Get(), secondText.Get());
}

TESSARA_EXPORT unsigned int IsStringPresentInPDF(const char* first, const char* second, const char* third)
{
    const Bstr firstText = ToBstrOrNull(first);
    const Bstr secondText = ToBstrOrNull(second);
    const Bstr thirdText = ToBstrOrNull(third);
    return FileUtility::IsStringPresentInPDF(firstText.Get(), secondText.Get(), thirdText.Get());
}

TESSARA_EXPORT bool AreMorvFilesPresentInSystem()
{
    return CFSearchUtility::AreMorvFilesPresentInSystem();
}

// `guid` is left as it was unless the file's meta data gives its GUID: the caller sets it to null first.
TESSARA_EXPORT void GetCompanyGuidForFile(char*& guid, const char* path)
{
    const Util::TString file(path ? path : "");
    const auto report = [&](const Failure& failure) {
        if (failure.IsStandard())
            LogError("DTMStandaloneTool CFSsearchUtilMgr GetCompanyGuidForFile: error=%s", failure.what);
        else
            LogError("DTMStandaloneTool CFSsearchUtilMgr GetCompanyGuidForFile: error unable to get cfguid for file=%s",
                     file.c_str());
    };
    Guarded(report, [&] {
        const DBMgr::IDBFileMgr* manager = DBMgr::DBManager::GetActiveFileMgr();
        if (!manager || manager->GetDbType(file) == DBMgr::DatabaseKind::Legacy)
            return;
        const DBMgr::FileMetaData meta = manager->GetFileMetaData(file);
        if (meta.status != 0)
            return;
        guid = FreeStoreCopy(meta.guid);
    });
}

TESSARA_EXPORT const wchar_t* LaunchFindCompanyWizard(HWND parent, int x, int y, int width, int height)
{
    g_lastWizard.file = CFSearchUtility::GetFileNameFromSearchWizard(parent, x, y, width, height, &g_lastWizard.details,
                                                                     OffersAccountantFiles());
    return g_lastWizard.file;
}

TESSARA_EXPORT const wchar_t* GetSelectedFileDetails(int* details)
{
    if (details)
        *details = g_lastWizard.details;
    return g_lastWizard.file;
}

TESSARA_EXPORT void LaunchStandaloneToolSearchWizard(HWND parent)
{
    CFSearchUtility::LaunchStandaloneToolSearchWizard(parent);
}

// The buffer is touched only when the user chose a file, and then holds as much of its path as fits.
TESSARA_EXPORT int OpenFileDialog(char* buffer, int size)
{
    GlueFSSpecTag file{};
    const int answer = DoFileOpenDlg(GetMorvWinInstance(), GetMorvClientWind(), kOpenTitle,
                                     OffersAccountantFiles() ? kAccountantFilter : kCompanyFilter, nullptr, &file,
                                     kOpenDialogFlags, kHelpId, nullptr);
    if (answer != 0 && size > 0)
        TruncateToBuffer(file.path, buffer, static_cast<std::size_t>(size));
    return answer;
}

// The windows' own texts, sent unchanged as the standard event; a null text sends nothing.
TESSARA_EXPORT void TrackAppShellV2Browser(const char* text)
{
    if (text)
        TrackText(kGeneralUsageEvent, text);
}

TESSARA_EXPORT void TrackFindCompanyFileInfo(const char* text)
{
    TrackAppShellV2Browser(text);
}

TESSARA_EXPORT void TrackTabexInfo(const char* text)
{
    TrackAppShellV2Browser(text);
}

TESSARA_EXPORT void TrackTovraRealmMerge(const char* text)
{
    TrackAppShellV2Browser(text);
}

TESSARA_EXPORT void TrackPaymentReminders(const char* text)
{
    TrackAppShellV2Browser(text);
}

TESSARA_EXPORT void TrackROAE(const char* text)
{
    TrackAppShellV2Browser(text);
}

TESSARA_EXPORT void TrackSendForms(const char* text)
{
    TrackAppShellV2Browser(text);
}

TESSARA_EXPORT void TrackingToSplunkOnly(const char* text)
{
    TrackAppShellV2Browser(text);
}

TESSARA_EXPORT void trackStepUpEvents(const char* text)
{
    TrackAppShellV2Browser(text);
}
