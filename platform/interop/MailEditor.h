#pragma once

// The managed mail editor, where the user edits one outgoing message before it is sent.

#include "platform/windows/Types.h"

#include <string>
#include <vector>

struct SAttachedFile
{
    int number = 0;
    std::string path;

    friend bool operator==(const SAttachedFile&, const SAttachedFile&) = default;
};

struct SMessageTemplate
{
    std::string name;
    std::string subject;
    std::string body;

    friend bool operator==(const SMessageTemplate&, const SMessageTemplate&) = default;
};

// What the editor shows and gives back. Texts are narrow, in the system code page.
struct SMailMessage
{
    std::vector<SAttachedFile> attachedFiles;
    std::string from;
    std::string to;
    std::string cc;
    std::string bcc;
    std::string subject;
    std::string body;
    std::string alternateAddress;
    std::string unused;
    std::vector<std::string> texts;
    std::vector<SMessageTemplate> templates;
    bool canAttachForm = false;
    bool enabled = false;
    bool attachmentFlag = false;
    std::int64_t reserved = 0;
    double number = 0;
    bool messageFlag = false;
    int selectedTemplate = 0;
    bool secondFlag = false;
    int eInvoicePaymentInfo = 0;
    std::string amount;
    std::string reference;
    std::string companyName;
};

class MorvMailEditor
{
public:
    static HWND Launch(HWND parent, int x, int y, int width, int height);
    static void SetMailMessage(SMailMessage message);
    static SMailMessage GetMailMessage();
    static void RegisterMorvCmdCallback(void (*callback)(int code, wchar_t* text));
};
