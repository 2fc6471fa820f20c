/*
 * Looks for a few literal marks to tell an HTML body from a plain one.
 */
#include "src/email/editor/HtmlBody.h"

#include "platform/host/FeatureServicesLib/MailMessage.h"

#include <array>
#include <string_view>

void ConvertHtmlBodyToPlainText(std::string& body)
{
    // The search is exact, so a self-closed or mixed-case tag alone does not count.
    static constexpr std::array<std::string_view, 4> kMarks{"<HTML>", "<html>", "<br>", "<BR>"};
    const bool html =
        std::any_of(kMarks.begin(), kMarks.end(), [&](std::string_view mark) { return body.find(mark) != body.npos; });
    if (std::string plain; html && CMailMessage::ConvertHTMLToPlainText(body, plain) >= 0)
        body = std::move(plain);
}
