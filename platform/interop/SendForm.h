#pragma once

// The managed send-forms window: the outbox's rows, each with the mail of its message.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/interop/MailEditor.h"
#include "platform/windows/CRect.h"
#include "platform/windows/Types.h"

#include <string>
#include <vector>

// Texts are narrow, in the system code page.
struct SSendFormMailData
{
    std::vector<SAttachedFile> attachedFiles;
    int chosenTemplate = 0; // an index into templates
    std::string from;
    std::string to;
    std::string subject;
    std::string body;
    std::string bcc;
    std::string cc;
    std::string alternateAddress;
    std::string customerMainEmail;
    bool windowFlag = false;
    std::vector<std::string> fromChoices;
    std::string eInvoiceLink;
    std::vector<SMessageTemplate> templates;
    bool messageFlag = false;
    std::string extra1;
    std::string extra2;
    std::string extra3;

    friend bool operator==(const SSendFormMailData&, const SSendFormMailData&) = default;
};

struct SSendFormData
{
    std::string formKind;
    std::string reference;
    std::string date;
    std::string name;
    std::string amount;
    std::string sendMethod;
    std::string emailColumn;
    bool selected = false;
    int rowIndex = 0; // the message's index in the outbox
    SSendFormMailData mail;
    std::string parentCustomer;

    friend bool operator==(const SSendFormData&, const SSendFormData&) = default;
};

class MorvSendFormInterop
{
public:
    // In reminder mode it sends payment reminders; in group mode the e-mail of a permission group.
    static HWND Launch(HWND parent, int x, int y, int width, int height, bool reminder, bool group);
    static void SetMailMessage(std::vector<SSendFormData> rows, double value);
    static std::vector<SSendFormData> GetMailMessage();

    static void RegisterMorvCmdCallback(int (*callback)(int row, int command, int writeBack));
    static void RegisterMorvUpdateNameCmdCallback(int (*callback)(int field, wchar_t* text));
    static void RegisterMorvUpdateNameCmdForGroupCallback(int (*callback)(int field, wchar_t* first, wchar_t* second));

    // Mirrors a name into the e-mail column of a row of the group flow.
    static void updateEmailColumnForDLP(int row, const Util::TString& text);

    static void GetSendFormsFtuRect(int which, CRect* rect);
    static bool canShowFTUforCMEFeature();
    static void ShowL3MerchantConsentMessage(BSTR helpUrl);
};
