// Only one user at a time works in the lead centre. The lock is a company preference naming the user who opened it
// last; it blocks only while that user is someone else who is still signed in.

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/SettingsLib/LoggedInUsers.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/xml/XMLBuilder.h"
#include "src/foundation/xml/XmlReader.h"
#include "tessara/customers.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr const char* kLockPreference = "LEAD_CENTER_MULTIUSER";

// The first element of that name anywhere in the document, if there is one.
std::optional<std::string> FirstElementText(const XmlDocument& document, const wchar_t* name)
{
    const std::vector<XmlNode> elements = ElementsNamed(document, name);
    return elements.empty() ? std::nullopt : std::optional(TextOf(elements.front()));
}

} // namespace

TESSARA_EXPORT bool ReadPreferencesFromDB(Util::TString key, Util::TString& value)
{
    value = "";
    return DBPreferences::GetCompanyDBPreference(key.c_str(), value).Succeeded();
}

TESSARA_EXPORT bool WritePreferencesToDB(Util::TString key, Util::TString& value)
{
    return DBPreferences::SetCompanyDBPreference(key.c_str(), value.c_str()).Succeeded();
}

// Reports whether the preference was written, so that a caller can tell a lock that was never taken.
TESSARA_EXPORT bool SetLockingPreferences(std::string name, int userId)
{
    XMLBuilder builder;
    builder.OpenElement("Preferences");
    builder.AddTextElement("UserName", name);
    builder.AddNumberElement("UserId", userId);
    builder.CloseElement("Preferences");
    Util::TString text(builder.Text().c_str());
    return WritePreferencesToDB(kLockPreference, text);
}

TESSARA_EXPORT void ReleaseLock()
{
    SetLockingPreferences("", 0);
}

TESSARA_EXPORT bool UserHasValidLock(Util::TString holderName, int holderId)
{
    if (holderId == GetCurrentUserID() || holderId < 1 || holderName.IsEmpty())
        return false;
    const int signedIn = GetNumLoggedInUsers();
    if (signedIn <= 1)
        return false;
    std::vector<char> slots(static_cast<std::size_t>(signedIn) * kLoggedInUserNameSlot, '\0');
    GetOtherLoggedInUserNames(slots.data());
    for (std::size_t slot = 0; slot < slots.size(); slot += kLoggedInUserNameSlot)
        if (EqualsNoCase(TextView(std::string_view(&slots[slot], strnlen(&slots[slot], kLoggedInUserNameSlot))),
                         holderName))
            return true;
    return false;
}

TESSARA_EXPORT bool GetLockPreferences(Util::TString& holderName)
{
    Util::TString value;
    ReadPreferencesFromDB(kLockPreference, value);
    holderName = "";
    int holderId = 0;
    if (!value.IsEmpty())
    {
        std::string error;
        // A value that does not load names nobody.
        if (const XmlDocument document = LoadXmlDocument(value.c_str(), error))
        {
            if (const auto name = FirstElementText(document, L"UserName"))
                holderName = name->c_str();
            if (const auto id = FirstElementText(document, L"UserId"))
                holderId = LeadingNumberOrZero(*id);
        }
    }
    return UserHasValidLock(holderName, holderId);
}

TESSARA_EXPORT bool IsLeadFeatureLocked()
{
    if (!MultiUserMode() || GetNumLoggedInUsers() < 1)
        return false;
    Util::TString holderName;
    if (!GetLockPreferences(holderName))
        return false;
    const std::string message =
        std::string("Lead Center is currently being accessed by ") + holderName.c_str() + ". Try again later.";
    MorvWarnMsgO(0, Util::SourceContext(), message.c_str(), false);
    return true;
}
