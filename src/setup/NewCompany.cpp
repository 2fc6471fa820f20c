// New company files and the business information of the quick set-up.

#include "platform/host/AppServicesLib/NewCompany.h"
#include "platform/host/AppServicesLib/System.h"
#include "platform/host/DatabaseLib/TransactionManager.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/SetupInterviewLib/QuickSetup.h"
#include "platform/interop/QuickSetupWindow.h"
#include "platform/windows/Windows.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Owner.h"
#include "src/foundation/Text.h"
#include "src/setup/BusinessContact.h"
#include "tessara/setup.h"

#include <memory>

namespace {

// The extension has 6 characters, so a path of 1255 passes the check in CreateCompany (1255 + 6 =
// 1261) and one of 1256 is refused.
constexpr std::size_t kPathSize = 1262; // with the extension and the terminator
constexpr const char* kExtension = ".morvw";
constexpr std::size_t kFolderSize = 262;

// Runs `apply` inside a data transaction; false when the transaction cannot begin.
template <class Apply>
bool InDataTransaction(Apply&& apply)
{
    if (TransactionManager::BeginTransaction() != 0)
        return false;
    // Set up only after the begin has succeeded, so that each end is paired with a real begin; it
    // also runs when `apply` throws.
    const ScopeExit end([] { TransactionManager::EndTransaction(); });
    apply();
    return true;
}

} // namespace

TESSARA_EXPORT bool CreateCompany(const char* path, const char* businessXml, int* accounts, int count, HWND owner)
{
    if (!path || std::strlen(path) + std::strlen(kExtension) >= kPathSize)
        return false;
    // Once the file exists the answer is true, whatever becomes of its business information.
    bool created = false;
    Guarded("Unable to create the company file", [&] {
        const std::string fullPath = std::string(path) + kExtension;
        // For C:\Books\Acme the file is C:\Books\Acme.morvw and the company name is Acme; a path
        // without a backslash is itself the name.
        const char* const lastBackslash = std::strrchr(path, '\\');
        const std::string name = lastBackslash ? lastBackslash + 1 : path;
        // An open company has to close first; when it does not, nothing is created and the answer
        // stays false.
        if (SystemIsOpen() && CloseSystem(1, 1, 1, 0) < 0)
            return;
        if (NewSystemWithPath("QuickSetup", fullPath.c_str(), name.c_str(), IsWindow(owner) ? owner : nullptr, 0) < 0)
            return;
        created = true;
        if (PrefsTag* preferences = PrefGetPrefHandle())
        {
            preferences->SetDockNewUserGuide(1);
            preferences->SetHomePageIsNewUserGuideCollapsed(0);
        }
        // The business text is parsed first, because the industry and the business type that go
        // into the exclusion of accounts are read from the preferences afterwards.
        InDataTransaction([&] {
            ParseAndSetPrefs(businessXml);
            if (PrefsTag* preferences = PrefGetPrefHandle())
                CQkSetupMgr().ExcludeCOAAccounts(preferences->GetStarterIndustryId(), accounts, count,
                                                 preferences->GetBusType());
            PrefCreateMessageTemplate();
        });
    });
    return created;
}

TESSARA_EXPORT bool SaveCompanyInfo(const char* businessXml)
{
    // Stays false when the transaction cannot begin, so a true answer means that the parse ran and
    // succeeded.
    bool applied = false;
    Guarded("Unable to save the company's business information",
            [&] { InDataTransaction([&] { applied = SUCCEEDED(ParseAndSetPrefs(businessXml)); }); });
    return applied;
}

TESSARA_EXPORT bool QuickSetupInitializeMiscFields()
{
    const GlueFSSpecTag spec = NewSystemFSSpec("\\");
    const std::size_t length = strnlen(spec.path, GlueFSSpecTag::kPathSize);
    // The path names the file "\" in the new company's folder: the folder is what comes before those two characters.
    const std::string folder(spec.path, std::min(length >= 2 ? length - 2 : 0, kFolderSize - 1));
    QuickSetupTasksViewModel().SetMiscFields(ToBstr(folder).Get(), ToBstr("US").Get(), false);
    return true;
}

TESSARA_EXPORT bool GetADRContent(const char* name)
{
    // make_unique zeroes the buffer, so the text is empty if GetADRContents writes nothing.
    const auto buffer = std::make_unique<char[]>(kADRContentSize);
    GetADRContents(name, buffer.get());
    QuickSetupTasksViewModel().SetADRContent(ToBstr(buffer.get()).Get());
    return true;
}

TESSARA_EXPORT bool GetQuickSetupEnteredExpressSetup()
{
    return QuickSetupTasksViewModel().IsExpressSetup();
}
