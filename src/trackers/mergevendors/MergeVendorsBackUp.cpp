// The backup that the merge-vendors window offers before a merge, where it was written, and the window's usage.

#include "platform/host/AppServicesLib/Backup.h"
#include "platform/host/AppServicesLib/CurrentDataFile.h"
#include "platform/host/FeatureServicesLib/AuditTrail.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/trackers/mergevendors/MergeVendorsUtility.h"
#include "tessara/trackers.h"

namespace {

constexpr int kBackupHelpId = 3401;
constexpr int kMergeVendorsAccessPoint = 100;
constexpr ULONG kMergeVendorsEvent = 233;

} // namespace

bool MergeVendorsUtility::BackUpCompanyFile()
{
    return Guarded(false, "MERGEVENDORS: MergeVendorMgr::BackUpCompanyFile - Unable to backup company file", [] {
        const Util::TString path = GetMorvCurDataFSSpec();
        // The audit entry is saved before the backup starts, so it is there even when the backup
        // then fails.
        AuditTrailSave_BackupCompanyFile(path.c_str());
        unsigned char done = 0;
        return DoBackup(1, &done, 1, nullptr, kBackupHelpId, 0, 1, false, nullptr, true, false,
                        kMergeVendorsAccessPoint);
    });
}

int MergeVendorsUtility::MergeVendorsBackUpCompanyFile()
{
    // The caller gets 0 for a backup that was made and -2 for anything else. BackUpCompanyFile
    // already turns its own failures into false, so both kinds of failure end in the same code.
    return Guarded(-2,
                   "MERGEVENDORS: MergeVendorMgr::MergeVendorsBackUpCompanyFile - Unable to backup for Merge vendors",
                   [this] { return BackUpCompanyFile() ? 0 : -2; });
}

// The path is split at its last separator, backslash or slash; one without either is a file name in no folder.
bool MergeVendorsUtility::GetBackUpInformation(Util::TString& fileName, Util::TString& folder)
{
    return Guarded(false, "MERGEVENDORS: MergeVendorMgr::GetBackUpInformation - Unable to get backup file information",
                   [&] {
                       const PrefsTag* prefs = PrefGetPrefHandle();
                       const std::string path = prefs ? std::string(prefs->GetBackupPath()) : std::string();
                       // Without preferences or a recorded path the answer is false and neither
                       // output is touched.
                       if (path.empty())
                           return false;
                       const std::size_t separator = path.find_last_of("\\/");
                       // The separator goes to neither part: D:\Books\May.bak gives May.bak and
                       // D:\Books, while May.bak alone gives an empty folder. A path that ends in
                       // a separator gives an empty file name.
                       fileName = separator == std::string::npos ? path : path.substr(separator + 1);
                       folder = separator == std::string::npos ? std::string() : path.substr(0, separator);
                       return true;
                   });
}

int MergeVendorsBackUp()
{
    return MergeVendorsUtility().MergeVendorsBackUpCompanyFile();
}

void MergeVendorsBackUpFileInfo(char*& fileName, char*& folder)
{
    Guarded("MERGEVENDORS: MergeVendorsBackUpFileInfo - Unable to get back up data", [&] {
        Util::TString file, directory;
        // On failure both pointers keep what the caller put in them, so a caller that tests them
        // must set them to null beforehand.
        if (!MergeVendorsUtility().GetBackUpInformation(file, directory))
            return;
        // Copies are handed out because both strings end with this lambda.
        fileName = LocalCopy(file);
        folder = LocalCopy(directory);
    });
}

void TrackMergeVendors(const char* text)
{
    TrackText(kMergeVendorsEvent, text);
}
