#pragma once

// The managed lead centre: its window, the store of leads behind it, and what the window hands over when a lead is
// converted into a customer.

#include "platform/windows/Bstr.h"
#include "platform/windows/Types.h"

#include <string>

// A lead as the window hands it over for conversion. Each text is the window's, good until the next call on the
// model, and may be null.
class ConvertedLeadModel
{
public:
    explicit ConvertedLeadModel(int leadId) : m_leadId(leadId) {}

    const wchar_t* GetName() const;
    const wchar_t* GetSalutation() const;
    const wchar_t* GetContact() const;
    const wchar_t* GetAltContact() const;
    const wchar_t* GetCompanyName() const;
    const wchar_t* GetFirstName() const;
    const wchar_t* GetLastName() const;
    const wchar_t* GetMiddleName() const;
    const wchar_t* GetPhone() const;
    const wchar_t* GetAltPhone() const;
    const wchar_t* GetEmail() const;
    const wchar_t* GetFax() const;
    const wchar_t* GetTwitterID() const;
    const wchar_t* GetMobile() const;
    const wchar_t* GetOther1() const;
    const wchar_t* GetOther2() const;
    const wchar_t* GetOther3() const;
    const wchar_t* GetSkypeID() const;
    const wchar_t* GetCCEmail() const;
    const wchar_t* GetWebsite() const;
    const wchar_t* GetFaceBook() const;
    const wchar_t* GetLinkedIn() const;
    const wchar_t* GetHomeFax() const;
    const wchar_t* GetAddrLine1() const;
    const wchar_t* GetAddrLine2() const;
    const wchar_t* GetAddrLine3() const;
    const wchar_t* GetAddrLine4() const;
    const wchar_t* GetAddrLine5() const;
    const wchar_t* GetCity() const;
    int GetNotesCount() const;
    const wchar_t* GetNotes(int index) const;

    int LeadId() const { return m_leadId; }

private:
    const wchar_t* Field(std::string_view name) const;

    int m_leadId;
    mutable std::wstring m_text;
};

// What the bridge tells the window of a conversion.
class ConvertCustomerCommandEventArgs
{
public:
    void SetRecNum(LONG recNum);
    void SetErrorType(int errorType);
    // Copies the text.
    void SetErrorParam(BSTR errorParam);

    LONG RecNum() const { return m_recNum; }
    int ErrorType() const { return m_errorType; }
    const std::wstring& ErrorParam() const { return m_errorParam; }

private:
    LONG m_recNum = 0;
    int m_errorType = -1;
    std::wstring m_errorParam;
};

class LeadCenterWindow
{
public:
    // Each gives the handle of the hosted window.
    static HWND Launch(HWND parent, int x, int y, int width, int height);
    // The more-contacts form, with the number and text that the bridge keeps for it.
    static HWND LaunchForm(HWND parent, int x, int y, int width, int height, int number, BSTR text);
    static HWND LaunchImportLeads(HWND parent, int x, int y, int width, int height);

    // The promotion button: its text, the link it opens and whether it shows.
    static void SetSalesForceParam(BSTR text, BSTR link, bool show);
    // The customer with that record number is gone: the lead converted into it is no longer marked converted.
    static void UnconvertLead(LONG recNum);
    // A contact of the lead with that id: its name and its detail, and whether it is the lead's main contact.
    static void AddContact(BSTR name, BSTR detail, int leadId, bool primary);
    // The contact of that name goes from the lead converted into the customer.
    static void DeleteCustomerContact(LONG recNum, BSTR name);
    static int GetLeadCount();
};

void RegisterForLeadExecuteMorvCommand(void (*callback)(wchar_t* command));
void RegisterForConvertLeadMorvCommand(void (*callback)(ConvertedLeadModel* lead,
                                                        ConvertCustomerCommandEventArgs* outcome));

// The store of leads, made for one call at a time.
class LeadRepository
{
public:
    LeadRepository();
    ~LeadRepository();
    LeadRepository(const LeadRepository&) = delete;
    LeadRepository& operator=(const LeadRepository&) = delete;

    // Whether every converted lead still has its customer. With `checkOnly` false, the leads whose customer is gone
    // are unmarked first, and the answer is then true.
    bool VerifyLeads(bool checkOnly);
    // The lead converted into the customer with that record number; 0 for none.
    int GetConvertedCustomerLeadID(int recNum);
    void CoFileOpened();
    void CoFileClosed();
};

// Hooks the window's view-model events for as long as the host runs; the object itself may go at once.
class LeadCenterViewModelEventWrapper
{
public:
    LeadCenterViewModelEventWrapper();
    ~LeadCenterViewModelEventWrapper();
    LeadCenterViewModelEventWrapper(const LeadCenterViewModelEventWrapper&) = delete;
    LeadCenterViewModelEventWrapper& operator=(const LeadCenterViewModelEventWrapper&) = delete;
};
