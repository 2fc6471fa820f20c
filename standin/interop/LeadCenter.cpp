#include "platform/interop/LeadCenter.h"

#include "platform/windows/CodePage.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Leads.h"
#include "standin/control/Lists.h"
#include "standin/control/Windows.h"

#include <algorithm>

using namespace standin;

namespace {

struct LeadText
{
    std::string_view name;
    std::string Lead::*member;
};

constexpr LeadText kLeadTexts[] = {
    {"Name", &Lead::name},
    {"Salutation", &Lead::salutation},
    {"Contact", &Lead::contact},
    {"AltContact", &Lead::altContact},
    {"CompanyName", &Lead::companyName},
    {"FirstName", &Lead::firstName},
    {"LastName", &Lead::lastName},
    {"MiddleName", &Lead::middleName},
    {"Phone", &Lead::phone},
    {"AltPhone", &Lead::altPhone},
    {"Email", &Lead::email},
    {"Fax", &Lead::fax},
    {"TwitterID", &Lead::twitterId},
    {"Mobile", &Lead::mobile},
    {"Other1", &Lead::other1},
    {"Other2", &Lead::other2},
    {"Other3", &Lead::other3},
    {"SkypeID", &Lead::skypeId},
    {"CCEmail", &Lead::ccEmail},
    {"Website", &Lead::website},
    {"FaceBook", &Lead::facebook},
    {"LinkedIn", &Lead::linkedIn},
    {"HomeFax", &Lead::homeFax},
    {"City", &Lead::city},
};

bool CustomerExists(int recNum)
{
    return ListStore::Of(EdListTypeType::Names).Find(recNum) != nullptr;
}

} // namespace

const wchar_t* ConvertedLeadModel::Field(std::string_view name) const
{
    Record("ConvertedLeadModel::Get" + std::string(name), m_leadId);
    const Lead& lead = LeadOf(m_leadId);
    if (name.starts_with("AddrLine"))
        m_text = WideFromAnsi(lead.addressLines[name.back() - '1']);
    else
        for (const LeadText& text : kLeadTexts)
            if (text.name == name)
                m_text = WideFromAnsi(lead.*text.member);
    return m_text.c_str();
}

#define LEAD_GETTER(name)                                                                                              \
    const wchar_t* ConvertedLeadModel::Get##name() const                                                               \
    {                                                                                                                  \
        return Field(#name);                                                                                           \
    }

LEAD_GETTER(Name)
LEAD_GETTER(Salutation)
LEAD_GETTER(Contact)
LEAD_GETTER(AltContact)
LEAD_GETTER(CompanyName)
LEAD_GETTER(FirstName)
LEAD_GETTER(LastName)
LEAD_GETTER(MiddleName)
LEAD_GETTER(Phone)
LEAD_GETTER(AltPhone)
LEAD_GETTER(Email)
LEAD_GETTER(Fax)
LEAD_GETTER(TwitterID)
LEAD_GETTER(Mobile)
LEAD_GETTER(Other1)
LEAD_GETTER(Other2)
LEAD_GETTER(Other3)
LEAD_GETTER(SkypeID)
LEAD_GETTER(CCEmail)
LEAD_GETTER(Website)
LEAD_GETTER(FaceBook)
LEAD_GETTER(LinkedIn)
LEAD_GETTER(HomeFax)
LEAD_GETTER(AddrLine1)
LEAD_GETTER(AddrLine2)
LEAD_GETTER(AddrLine3)
LEAD_GETTER(AddrLine4)
LEAD_GETTER(AddrLine5)
LEAD_GETTER(City)

#undef LEAD_GETTER

int ConvertedLeadModel::GetNotesCount() const
{
    return Record("ConvertedLeadModel::GetNotesCount", m_leadId).Or(static_cast<int>(LeadOf(m_leadId).notes.size()));
}

const wchar_t* ConvertedLeadModel::GetNotes(int index) const
{
    Record("ConvertedLeadModel::GetNotes", m_leadId, index);
    const auto& notes = LeadOf(m_leadId).notes;
    m_text = WideFromAnsi(index >= 0 && static_cast<std::size_t>(index) < notes.size() ? notes[index] : "");
    return m_text.c_str();
}

void ConvertCustomerCommandEventArgs::SetRecNum(LONG recNum)
{
    Record("ConvertCustomerCommandEventArgs::SetRecNum", recNum);
    m_recNum = recNum;
}

void ConvertCustomerCommandEventArgs::SetErrorType(int errorType)
{
    Record("ConvertCustomerCommandEventArgs::SetErrorType", errorType);
    m_errorType = errorType;
}

void ConvertCustomerCommandEventArgs::SetErrorParam(BSTR errorParam)
{
    Record("ConvertCustomerCommandEventArgs::SetErrorParam", errorParam);
    m_errorParam = errorParam ? errorParam : L"";
}

HWND LeadCenterWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("LeadCenterWindow::Launch", parent, x, y, width, height);
}

HWND LeadCenterWindow::LaunchForm(HWND parent, int x, int y, int width, int height, int number, BSTR text)
{
    return LaunchWindow("LeadCenterWindow::LaunchForm", parent, x, y, width, height, number, text);
}

HWND LeadCenterWindow::LaunchImportLeads(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("LeadCenterWindow::LaunchImportLeads", parent, x, y, width, height);
}

void LeadCenterWindow::SetSalesForceParam(BSTR text, BSTR link, bool show)
{
    Record("LeadCenterWindow::SetSalesForceParam", text, link, show);
    The<LeadCentre>().button =
        LeadCentre::Button{AnsiFromWide(text ? text : L""), AnsiFromWide(link ? link : L""), show};
}

void LeadCenterWindow::UnconvertLead(LONG recNum)
{
    Record("LeadCenterWindow::UnconvertLead", recNum);
    if (const int leadId = LeadConvertedInto(recNum))
        MarkConverted(leadId, 0);
}

void LeadCenterWindow::AddContact(BSTR name, BSTR detail, int leadId, bool primary)
{
    Record("LeadCenterWindow::AddContact", name, detail, leadId, primary);
    LeadOf(leadId).contacts.push_back({AnsiFromWide(name ? name : L""), AnsiFromWide(detail ? detail : L""), primary});
}

void LeadCenterWindow::DeleteCustomerContact(LONG recNum, BSTR name)
{
    Record("LeadCenterWindow::DeleteCustomerContact", recNum, name);
    if (const int leadId = LeadConvertedInto(recNum))
        std::erase_if(LeadOf(leadId).contacts,
                      [&](const LeadContact& contact) { return contact.name == AnsiFromWide(name ? name : L""); });
}

int LeadCenterWindow::GetLeadCount()
{
    return Record("LeadCenterWindow::GetLeadCount").Or(static_cast<int>(The<LeadCentre>().leads.size()));
}

void RegisterForLeadExecuteMorvCommand(void (*callback)(wchar_t* command))
{
    RegisterCallback("RegisterForLeadExecuteMorvCommand", callback);
}

void RegisterForConvertLeadMorvCommand(void (*callback)(ConvertedLeadModel* lead,
                                                        ConvertCustomerCommandEventArgs* outcome))
{
    RegisterCallback("RegisterForConvertLeadMorvCommand", callback);
}

LeadRepository::LeadRepository()
{
    Note("LeadRepository::LeadRepository");
}

LeadRepository::~LeadRepository()
{
    Note("LeadRepository::~LeadRepository");
}

bool LeadRepository::VerifyLeads(bool checkOnly)
{
    Record("LeadRepository::VerifyLeads", checkOnly);
    bool sound = true;
    auto& leads = The<LeadCentre>().leads;
    for (std::size_t index = 0; index < leads.size(); ++index)
        if (leads[index].customer && !CustomerExists(leads[index].customer))
        {
            sound = false;
            if (!checkOnly)
                MarkConverted(static_cast<int>(index) + 1, 0);
        }
    return sound || !checkOnly;
}

int LeadRepository::GetConvertedCustomerLeadID(int recNum)
{
    Record("LeadRepository::GetConvertedCustomerLeadID", recNum);
    return LeadConvertedInto(recNum);
}

void LeadRepository::CoFileOpened()
{
    Record("LeadRepository::CoFileOpened");
    The<LeadCentre>().fileOpen = true;
}

void LeadRepository::CoFileClosed()
{
    Record("LeadRepository::CoFileClosed");
    The<LeadCentre>().fileOpen = false;
}

LeadCenterViewModelEventWrapper::LeadCenterViewModelEventWrapper()
{
    Record("LeadCenterViewModelEventWrapper::LeadCenterViewModelEventWrapper");
    The<LeadCentre>().viewModelHooked = true;
}

LeadCenterViewModelEventWrapper::~LeadCenterViewModelEventWrapper()
{
    Note("LeadCenterViewModelEventWrapper::~LeadCenterViewModelEventWrapper");
}
