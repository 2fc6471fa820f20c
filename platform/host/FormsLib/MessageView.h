#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The host's view of a message being edited, which carries out the mail editor's commands.
class CMessageView
{
public:
    CMessageView() = default;
    CMessageView(const CMessageView&) = delete;
    CMessageView& operator=(const CMessageView&) = delete;

    // Whether bodies may keep their HTML when the product's own service sends them.
    static bool IsQuarnFeatureEnabled();

    void Helper_Cmd(int code, const Util::TString& text);
    // The path of a PDF of the message's attachment; empty when there is none.
    Util::TString PreviewAttachment();

    // True when the content may be sent: it holds no HTML tags and no script.
    static bool ValidateEmailContentForHTMLTagsAndJavaScript(const Util::TString& content);
};
