// What the ribbon of a transaction form reads of the front form, the preferences and the installation.

#include "platform/host/SettingsLib/CDynamicPrefs.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/DataIni.h"
#include "platform/host/ToolsLib/StartupDir.h"
#include "platform/host/UtilitiesLib/PrivateProfile.h"
#include "platform/host/UtilitiesLib/ReDirectFile.h"
#include "src/foundation/ReturnedText.h"
#include "src/navigation/formnavbar/FrontTransactionForm.h"
#include "tessara/navigation.h"

namespace {

// Without a company there are no preferences, and what the ribbon asks of them is off or empty.
Util::TString CompanyEmail()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    Util::TString address = preferences ? preferences->GetVantorEmail() : Util::TString();
    if (const CDynamicPrefs* dynamic = address.IsEmpty() ? GetPDynPrefs() : nullptr)
        address = dynamic->GetEmailAddress();
    return address;
}

} // namespace

TESSARA_EXPORT bool GetHasAttachments()
{
    const CTransactionForm* form = FrontTransactionForm().form;
    return form && form->GetHasAttachments();
}

TESSARA_EXPORT bool GetPrintCreditMemoStatus()
{
    const auto* form = dynamic_cast<CReceivePaymentsForm*>(FrontTransactionForm().form);
    return form && form->GetPrintCrMemoStatus();
}

TESSARA_EXPORT bool IsAccountantCopy()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetIsAccntntCopy();
}

TESSARA_EXPORT bool IsPrefMorvMail()
{
    const PrefsTag* preferences = GetPreferences();
    return preferences && preferences->GeteMailPref() == EMAILSendPrefType::HostService;
}

TESSARA_EXPORT char* GetMorvDataFolder()
{
    const Util::TString folder =
        Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::BaseDirectory::Data);
    return folder.IsEmpty() ? nullptr : LocalCopy(folder);
}

TESSARA_EXPORT char* GetStartupDirectory()
{
    return LocalCopy(GetStartupDir());
}

TESSARA_EXPORT char* GetVantorEmail()
{
    return LocalCopy(CompanyEmail());
}

TESSARA_EXPORT ULONG GetMorvDataPrivateProfileIntFromMorvWini(const char* section, const char* key)
{
    return _UtilGetPrivateProfileInt(section, key, -1, GetMorvDataIniFileName());
}
