// A body is converted exactly when it carries one of the four marks, and then holds none of its tags.

#include "fuzz/Require.h"
#include "src/email/editor/HtmlBody.h"
#include "standin/control/Calls.h"
#include "standin/control/Mail.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (standin::StopJournalling(), true);
    static_cast<void>(quiet);
    const std::string body = TextOf(data, size);
    std::string text = body;
    ConvertHtmlBodyToPlainText(text);

    bool marked = false;
    for (const char* mark : {"<HTML>", "<html>", "<br>", "<BR>"})
        marked = marked || body.find(mark) != body.npos;
    Require(text == (marked ? standin::PlainTextOf(body) : body));
    Require(!marked || text.find("<br>") == text.npos);
    return 0;
}
