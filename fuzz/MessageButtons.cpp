// Any record of the message database's in-product buttons, its title, action and data all from the fuzzer's bytes:
// the buttons' document always reads as XML, holds at most the one button, and carries the title and the action as
// the record held them, whatever they hold.

#include "fuzz/Log.h"
#include "fuzz/Require.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/xml/XmlReader.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Messages.h"
#include "tessara/centres.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// The element's text, as the document's reader sees it: one that holds only white space is dropped.
void RequireCarried(const XmlNode& button, const char* element, const std::string& text)
{
    if (text.find_first_not_of(" \t\r\n") == text.npos)
        return;
    for (const XmlNode& child : ChildrenOf(button))
        if (NameOf(child) == element)
            return Require(TextOf(child) == text);
    Require(false);
}

void RequireReadable(const std::string& document, const standin::MessageRow& row)
{
    std::string error;
    const XmlDocument read = LoadXmlDocument(document, error);
    Require(read && ElementsNamed(read, L"IPDDATA").size() == 1);
    const auto buttons = ElementsNamed(read, L"ButtonContext");
    Require(buttons.size() <= 1);
    if (!buttons.empty())
    {
        RequireCarried(buttons.front(), "LabelText", row.title);
        RequireCarried(buttons.front(), "Action", row.action);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (standin::StopJournalling(), true);
    Require(quiet);
    FuzzedDataProvider input(data, size);
    standin::MessageRow row{.context = "Home"};
    row.title = input.ConsumeRandomLengthString(64).c_str();
    row.action = input.ConsumeRandomLengthString(64).c_str();
    row.data = input.ConsumeRemainingBytesAsString().c_str();
    standin::The<standin::Messages>() = {};
    ForgetTheLog();
    standin::AddMessage(row);

    const std::string document = [] {
        const TaskText reply(GetMessgeDataFromMsgDB("Home"));
        Require(reply.Get() != nullptr);
        return std::string(reply.Get());
    }();

    RequireReadable(document, row);
    Require(standin::Audit().empty());
    return 0;
}
