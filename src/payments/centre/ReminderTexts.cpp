// The reminder e-mail texts of the payment centre: the host's templates, filled in with the company's details and
// cleared of the fields that name one customer or one invoice, since a reminder may cover several.

#include "src/payments/centre/ReminderTexts.h"

#include "platform/host/ReportsLib/ARAgingTxn.h"
#include "platform/host/SettingsLib/CDynamicPrefs.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/SettingsLib/WebMailDBData.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/interop/PaymentCenter.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "tessara/payments.h"
#include "tessara/payments/PaymentCenterDataMgr.h"

#include <cstring>

namespace {

// A field whose word begins a longer field's, and what follows it there.
constexpr std::string_view kShorterField = "Name-First";
constexpr std::string_view kLongerFieldRest = "-Last";

// The first occurrence of the word that is not the start of the longer field, or null.
const char* FindField(const char* text, const char* word)
{
    const std::size_t length = std::strlen(word);
    const bool beginsLonger = word == kShorterField;
    for (std::size_t start = 0; const char* found = Util::FindString(text, word, start, Util::CaseInsensitive);)
    {
        if (!beginsLonger ||
            !EqualsNoCase(std::string_view(found + length).substr(0, kLongerFieldRest.size()), kLongerFieldRest))
            return found;
        start = static_cast<std::size_t>(found - text) + 1;
    }
    return nullptr;
}

Util::TString CompanyName()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? preferences->GetCompanyName() : Util::TString();
}

template <Util::TString (CDynamicPrefs::*Read)() const>
Util::TString Dynamic()
{
    const CDynamicPrefs* preferences = GetPDynPrefs();
    return preferences ? (preferences->*Read)() : Util::TString();
}

struct CompanyField
{
    const char* word;
    Util::TString (*value)();
};

constexpr CompanyField kCompanyFields[] = {
    {"Company-Name", CompanyName},
    {"Company-Telephone", Dynamic<&CDynamicPrefs::GetPhoneNumber>},
    {"Company-Website", Dynamic<&CDynamicPrefs::GetWebSiteAddress>},
};

// In this order, the longer field before the shorter that starts it.
constexpr const char* kRemovedFields[] = {
    "Name-First-Last",   "Name-First",         "Name-Last-First", "<Mr./Miss/Ms.>Name-Last",
    "Transaction-Total", "Transaction-Number", "Due-Date",
};

void FillBody(Util::TString& body)
{
    for (const CompanyField& field : kCompanyFields)
        FillField(body, field.word, field.value);
    for (const char* word : kRemovedFields)
        FillField(body, word, [] { return Util::TString(); });
}

Util::TString SenderAddress()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    if (preferences && preferences->GeteMailPref() == EMAILSendPrefType::WebMail)
    {
        CWebMailDBData webMail;
        webMail.LoadDefaultMailFromDBPref();
        return webMail.GetDefaultId();
    }
    return Dynamic<&CDynamicPrefs::GetEmailAddress>();
}

Util::TString HostText(BSTR text)
{
    const Bstr owned(text);
    return Util::TString(owned.Get() ? owned.Get() : L"");
}

char* ViewModelText(BSTR (PaymentCenterViewModel::*read)())
{
    PaymentCenterViewModel viewModel;
    return FreeStoreCopy(HostText((viewModel.*read)()));
}

} // namespace

void FillField(Util::TString& text, const char* word, const std::function<Util::TString()>& value)
{
    if (text.IsEmpty() || !word || !*word)
        return;
    const char* found = FindField(text.c_str(), word);
    if (!found || found == text.c_str())
        return;
    const std::size_t start = static_cast<std::size_t>(found - text.c_str()) - 1;
    const std::size_t end = std::min(text.Length(), start + std::strlen(word) + 2);
    const Util::TString filled = value();
    const std::string_view whole = text;
    std::string result(whole.substr(0, start));
    result.append(std::string_view(filled)).append(whole.substr(end));
    text = result;
}

void PaymentCenterDataMgr::SetEmailInfo()
{
    Util::TString overdueSubject;
    Util::TString overdueBody;
    Util::TString almostDueSubject;
    Util::TString almostDueBody;
    ARAgingTxn::LoadOverdueMessage(overdueSubject, overdueBody);
    ARAgingTxn::LoadAlmostOverdueMessage(almostDueSubject, almostDueBody);
    const Util::TString from = SenderAddress();
    FillBody(overdueBody);
    FillBody(almostDueBody);
    PaymentCenterViewModel viewModel;
    viewModel.SetEmailInfo(ToBstr(from).Get(), ToBstr(overdueSubject).Get(), ToBstr(overdueBody).Get(),
                           ToBstr(almostDueSubject).Get(), ToBstr(almostDueBody).Get());
}

void PaymentCenterDataMgr::GetEmailInfo(Util::TString& from, Util::TString& overdueSubject, Util::TString& overdueBody,
                                        Util::TString& almostDueSubject, Util::TString& almostDueBody)
{
    PaymentCenterViewModel viewModel;
    from = HostText(viewModel.GetFromEmail());
    overdueSubject = HostText(viewModel.GetOverdueEmailSub());
    overdueBody = HostText(viewModel.GetOverdueEmailBody());
    almostDueSubject = HostText(viewModel.GetAlmostDueEmailSub());
    almostDueBody = HostText(viewModel.GetAlmostDueEmailBody());
}

TESSARA_EXPORT char* GetFromEmail()
{
    return ViewModelText(&PaymentCenterViewModel::GetFromEmail);
}

TESSARA_EXPORT char* GetCCEmail()
{
    return ViewModelText(&PaymentCenterViewModel::GetCCEmail);
}

TESSARA_EXPORT char* GetBCCEmail()
{
    return ViewModelText(&PaymentCenterViewModel::GetBCCEmail);
}

TESSARA_EXPORT char* GetOverdueSub()
{
    return ViewModelText(&PaymentCenterViewModel::GetOverdueEmailSub);
}

TESSARA_EXPORT char* GetOverdueText()
{
    return ViewModelText(&PaymentCenterViewModel::GetOverdueEmailBody);
}

TESSARA_EXPORT char* GetAlmostDueSub()
{
    return ViewModelText(&PaymentCenterViewModel::GetAlmostDueEmailSub);
}

TESSARA_EXPORT char* GetAlmostDueText()
{
    return ViewModelText(&PaymentCenterViewModel::GetAlmostDueEmailBody);
}

TESSARA_EXPORT void GetEmailInfo(char** from, char** overdueSubject, char** overdueBody, char** almostDueSubject,
                                 char** almostDueBody)
{
    char** outputs[] = {from, overdueSubject, overdueBody, almostDueSubject, almostDueBody};
    for (char** output : outputs)
        if (output)
            *output = nullptr;
    Util::TString texts[5];
    PaymentCenterDataMgr::GetEmailInfo(texts[0], texts[1], texts[2], texts[3], texts[4]);
    std::vector<FreeStoreText> copies;
    for (const Util::TString& text : texts)
        copies.emplace_back(FreeStoreCopy(text));
    for (std::size_t index = 0; index < std::size(outputs); ++index)
        if (outputs[index])
            *outputs[index] = copies[index].Detach();
}
