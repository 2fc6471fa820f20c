// The lead centre's window and the small services that it asks of the host.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/AppServicesLib/System.h"
#include "platform/host/DataCoreLib/DMDatabase.h"
#include "platform/host/DomainLib/MorvWPFForm.h"
#include "platform/host/FeatureServicesLib/SendFormsMessageHelper.h"
#include "platform/host/SettingsLib/LoggedInUsers.h"
#include "platform/host/UtilitiesLib/ReDirectFile.h"
#include "platform/interop/MorvMail.h"
#include "platform/windows/Com.h"
#include "platform/windows/Errors.h"
#include "platform/windows/Windows.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/ListElements.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/messages/MessageReader.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/payments/centre/CentreCommands.h"
#include "tessara/customers.h"
#include "tessara/customers/LeadCenterDataMgr.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr const char* kButtonRecord = "LeadCenterButton";
constexpr const char* kButtonLimitEntry = "LeadCenterButtonMax";
constexpr const char* kButtonShownPreference = "IPD_SF_LEAD_CENTER_BUTTON";
constexpr ULONG kLeadIdEvent = 181;
constexpr ULONG kLeadCodeEvent = 47;
constexpr short kOpenedCode = 1;
// The value of WM_CLOSE in Windows.
constexpr UINT kCloseMessage = 16;

// What the window of more contacts is opened with, and the host's form of it while it is open.
struct MoreContacts
{
    int number = 0;
    std::optional<std::string> text; // made a BSTR for each opening
    // Obtained in SetMoreContactsParameters and handed back in CloseMorvForm; null while there is
    // none to close.
    MorvWPFForm* form = nullptr;
};

// One record for the whole process, made at the first use. The setter, the launcher and the two
// functions that drop the form all work on it.
MoreContacts& TheMoreContacts()
{
    static MoreContacts moreContacts;
    return moreContacts;
}

// Only a COM failure carries a result code that can be turned into a message; for others the log
// has just the last Windows error.
void ReportButtonFailure(const Failure& failure)
{
    if (failure.IsCom())
        LogError("CatchError: Unrecoverable Error: COM Error in LeadCenterMgr file, SetSalesForceCriteria function, "
                 "GetLastError:%d, ErrorCode:%08lx, Msg:%s",
                 GetLastError(), failure.result, _com_error(failure.result).ErrorMessage());
    else
        LogError("CatchError: Unrecoverable Error: Error in LeadCenterMgr file, SetSalesForceCriteria function, "
                 "GetLastError - %d",
                 GetLastError());
}

// Starts hidden and without texts, so a record that is missing or cannot be read leaves no button.
struct PromotionButton
{
    std::string text;
    std::string link;
    bool show = false;
};

// The button shows when its record has a text and a link, at most as many times per company file as the record's
// limit allows, counted across all users; a record without a limit shows it on every opening.
void ReadPromotionButton(PromotionButton& button)
{
    const MessageRecord record = LookUpMessageRecord(kButtonRecord);
    if (!record)
        return;
    // Stays -1 when the record names no limit. An entry that does not start with a number reads as
    // 0, and a limit of 0 hides the button from the first opening on.
    int limit = -1;
    if (const auto attributes = record.Attributes())
        if (const char* value = FindBstrKeyedEntry(*attributes, kButtonLimitEntry, false))
            limit = LeadingNumberOrZero(value);
    Util::TString shownText;
    ReadPreferencesFromDB(kButtonShownPreference, shownText);
    const int shown = LeadingNumberOrZero(shownText);
    button.text = record.Value();
    button.link = record.Action();
    // Stands before the counting, so openings with an incomplete record do not use up the limit.
    if (button.text.empty() || button.link.empty())
        return;
    button.show = true;
    // With a limit of 3, the openings that find 0, 1 and 2 show the button and store 1, 2 and 3;
    // the next finds 3 and hides it without counting further.
    if (limit >= 0 && shown >= limit)
    {
        button.show = false;
        return;
    }
    // Counted even when the record has no limit, so a limit introduced later takes the earlier
    // openings into account.
    Util::TString count = Formatted("%d", shown + 1);
    WritePreferencesToDB(kButtonShownPreference, count);
}

void SetSalesForceCriteria()
{
    // Lives outside the guarded step, so the window is told something even after a failure. If
    // only the writing of the count fails, the button has already been set to show and still does.
    PromotionButton button;
    Guarded(ReportButtonFailure, [&] { ReadPromotionButton(button); });
    LeadCenterWindow::SetSalesForceParam(ToSystemBstr(button.text).Get(), ToSystemBstr(button.link).Get(), button.show);
}

Util::TString CurrentUserName()
{
    return MorvGetUserName(GetCurrentUserID(), UserSearchMode::ById);
}

// A text of the database's, in a buffer of its size and one byte more, handed out whatever the host answered.
template <std::size_t kSize>
char* DatabaseText(void (*fill)(char*))
{
    // Zeroed first, because DBGetUTCTime may return without writing; the caller then gets an empty
    // text. The extra byte keeps the text terminated when the host fills all kSize characters.
    std::array<char, kSize + 1> buffer{};
    fill(buffer.data());
    return LocalCopy(buffer.data());
}

} // namespace

// Names the current user as holder of the lock without looking at who held it before, so
// IsLeadFeatureLocked has to be asked ahead of this call. The handlers are registered and the
// button set before the window is launched, so that they are in place for its first commands.
TESSARA_EXPORT HWND LaunchLeadCenter(HWND parent, int x, int y, int width, int height)
{
    const short userId = GetCurrentUserID();
    SetLockingPreferences(CurrentUserName().c_str(), userId);
    RegisterForLeadExecuteMorvCommand(OnCentreExecuteMorvCommand);
    RegisterForConvertLeadMorvCommand(OnConvertLead);
    LeadCenterDataMgr::InitViewModelEvents();
    SetSalesForceCriteria();
    const HWND window = LeadCenterWindow::Launch(parent, x, y, width, height);
    // The empty id makes TrackLeadEvent report the code instead of an id.
    TrackLeadEvent(kOpenedCode, "");
    return window;
}

TESSARA_EXPORT HWND LaunchImportLeads(HWND parent, int x, int y, int width, int height)
{
    return LeadCenterWindow::LaunchImportLeads(parent, x, y, width, height);
}

// Opens with whatever SetMoreContactsParameters stored last, so that call has to come first;
// without it the form gets number 0 and a null text.
TESSARA_EXPORT HWND LaunchLeadForm(HWND parent, int x, int y, int width, int height)
{
    const MoreContacts& moreContacts = TheMoreContacts();
    // A named variable, so that the string outlives the launch that borrows its pointer. No stored
    // text gives a null pointer, while a stored empty text is still converted.
    const Bstr text = moreContacts.text ? ToSystemBstr(*moreContacts.text) : Bstr();
    return LeadCenterWindow::LaunchForm(parent, x, y, width, height, moreContacts.number, text.Get());
}

TESSARA_EXPORT void SetMoreContactsParameters(int number, const char* text)
{
    MoreContacts& moreContacts = TheMoreContacts();
    moreContacts.number = number;
    moreContacts.text = text ? std::optional<std::string>(text) : std::nullopt;
    // The previous form has to be closed before the next line replaces the pointer, or it could no
    // longer be released. Closing leaves the number and text just stored as they are.
    CloseMorvForm();
    moreContacts.form = MorvWPFForm::GetMorvWPFForm();
}

TESSARA_EXPORT void CloseMorvForm()
{
    MoreContacts& moreContacts = TheMoreContacts();
    if (!moreContacts.form)
        return;
    // SendMessageA returns only after the window has dealt with the message, so the form is not
    // released while it is still closing.
    SendMessageA(FormWinGetWindow(moreContacts.form->GetFormWinHandle()), kCloseMessage, 0, 0);
    // The pointer is cleared before the release starts, so a further call finds nothing and does
    // not release the form twice.
    MorvWPFForm::ReleaseMorvWPFForm(std::exchange(moreContacts.form, nullptr));
}

// Forgets the form without closing or releasing it; a later CloseMorvForm then does nothing.
TESSARA_EXPORT void DeleteMoreContactsForm()
{
    TheMoreContacts().form = nullptr;
}

TESSARA_EXPORT void AddContact(const char* name, const char* detail, int leadId, bool primary)
{
    LeadCenterWindow::AddContact(ToSystemBstr(name).Get(), ToSystemBstr(detail).Get(), leadId, primary);
}

TESSARA_EXPORT void DeleteCustomerContact(LONG recNum, const char* name)
{
    LeadCenterWindow::DeleteCustomerContact(recNum, ToSystemBstr(name).Get());
}

TESSARA_EXPORT int GetLeadCount()
{
    return LeadCenterWindow::GetLeadCount();
}

TESSARA_EXPORT int GetConvertedCustomerLeadID(int recNum)
{
    return LeadCenterDataMgr::GetConvertedCustomerLeadID(recNum);
}

// Checks only. FixLeads runs the same repository method with the flag off.
TESSARA_EXPORT bool VerifyLeads()
{
    return LeadCenterDataMgr::VerifyLeads(true);
}

TESSARA_EXPORT bool FixLeads()
{
    return LeadCenterDataMgr::VerifyLeads(false);
}

// Gives the other users' names, not the current one's; with nobody else signed in the text is
// empty. The copy includes the terminator and no size is passed, so the caller's buffer must have
// room for the whole list and one byte more.
TESSARA_EXPORT void GetAllUserDetails(char* otherUsers)
{
    const Util::TString names = GetNumLoggedInUsers() > 1 ? GetOtherLoggedInUserNamesList() : Util::TString();
    if (otherUsers)
        std::memcpy(otherUsers, names.c_str(), names.Length() + 1);
}

// Either pointer may be null when the caller does not want that text. The buffer for the current
// user needs room for the name and its terminator.
TESSARA_EXPORT void GetCurrentUserDetails(char* currentUser, char* otherUsers)
{
    const Util::TString name = CurrentUserName();
    if (currentUser)
        std::memcpy(currentUser, name.c_str(), name.Length() + 1);
    GetAllUserDetails(otherUsers);
}

TESSARA_EXPORT bool IsMultiUserMode()
{
    return MultiUserMode();
}

TESSARA_EXPORT bool IsLeadEditPermissionAvailable()
{
    // The permission check needs an element of the name list to work on; when none can be borrowed
    // the answer is false, whatever the user's rights.
    const LentElement element = BorrowElement(GetNameListPtr(), 0);
    return element &&
           ListPermissionAvailable(EdListTypeType::Names, kCustomersView, ListAction::Modify, *element, false, 0);
}

TESSARA_EXPORT bool IsDefaultTxnEmailFromContactsEnabled()
{
    return SendFormsMessageHelper::IsDefaultTxnEmailFromContactsEnabled();
}

TESSARA_EXPORT void UpdateExistingContactDefaultTransactionType(const std::string& first, const std::string& second,
                                                                const std::string& third, LONG number)
{
    MorvMailInterop mail;
    mail.UpdateExistingContactDefaultTransactionType(first, second, third, number);
}

TESSARA_EXPORT char* DBGetUTCTime()
{
    // The size given here fixes the buffer, so it must be the one that belongs to the filling
    // function.
    return DatabaseText<DMDatabase::kUTCTimeSize>(LeadCenterDataMgr::DBGetUTCTime);
}

TESSARA_EXPORT char* GetNextAbmId()
{
    return DatabaseText<DMDatabase::kAbmIdSize>(LeadCenterDataMgr::GetNextAbmId);
}

TESSARA_EXPORT char* GetLogFileDirectory()
{
    return LocalCopy(Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::BaseDirectory::Logs));
}

// An id takes precedence over the code. Code 1 with an empty id is counted as 1 under event 47;
// code 1 with id "A7" is sent as ID="A7" under event 181, and the code is dropped. Without a
// tracker nothing is sent.
TESSARA_EXPORT void TrackLeadEvent(short code, const char* id)
{
    if (!GetTracker())
        return;
    if (id && *id)
        TrackText(kLeadIdEvent, Formatted("ID=\"%s\"", id).c_str());
    else
        TrackCount(kLeadCodeEvent, code);
}

TESSARA_EXPORT void SubscribeToCoFileOpenClose() {}

TESSARA_EXPORT void SaveLeadRPTState() {}

TESSARA_EXPORT void RefreshMoreContacts() {}
