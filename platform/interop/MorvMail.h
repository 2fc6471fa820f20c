#pragma once

// The managed e-mail of the product's own e-mail service: sending, the preview window and the state of the feature.
// The object has no state of its own on this side; the copying member that the bridge compiles is marked for export.

#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <list>
#include <string>

enum class MorvMailReturnType : int
{
    Sent = 0,
    NotSignedIn = 1,
    InvalidAddress = 2,
    TooLarge = 3,
    ServiceUnavailable = 4,
    Failed = 5,
};

enum class MorvEmailFeatureStatus : int
{
    Unknown = 0,
    Enabled = 1,
    Disabled = 2,
    Deprecated = 3,
};

class MorvMailInterop
{
public:
    MorvMailInterop();
    TESSARA_API MorvMailInterop(const MorvMailInterop& other);
    virtual ~MorvMailInterop();

    // The managed side gives the texts and lists their meaning; `reply` receives its answer.
    MorvMailReturnType SendMail(std::string from, std::string to, std::string subject, std::string body,
                                std::list<std::string> cc, std::list<std::string> bcc,
                                std::list<std::string> attachments, std::list<std::string> attachmentNames,
                                std::string& reply, bool html);
    void OpenPreviewEmailWindow(std::string& from, std::string& to, std::string& cc, std::string& bcc,
                                std::string& subject, std::string& body, int kind, std::string& attachment);
    MorvEmailFeatureStatus isMorvEmailFeatureEnabled(const std::string& realm, std::string& user, std::string& message);
    // Which transactions a contact's address is used for by default; the texts and the number are the window's.
    void UpdateExistingContactDefaultTransactionType(const std::string& first, const std::string& second,
                                                     const std::string& third, LONG number);
};
