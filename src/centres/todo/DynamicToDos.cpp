// The to-dos that the host's message database offers the to-do window.

#include "platform/host/ToolsLib/Date.h"
#include "platform/interop/ToDoCenter.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/messages/MessageReader.h"
#include "src/foundation/xml/XMLBuilder.h"
#include "tessara/centres/ToDoCenterDataMgr.h"

namespace {

constexpr const char* kContext = "AddToDoContext";
constexpr const char* kFilter = "Morvane";
constexpr const char* kAddressMark = "url=";
constexpr int kUsualType = 5;
constexpr int kUsualPriority = 0;

// The link's address is whatever follows its first mark; a link without one has none.
std::string AddressOf(const std::string& link)
{
    const char* mark = Util::FindString(link.c_str(), kAddressMark, 0, Util::CaseSensitive);
    return mark ? mark + std::string_view(kAddressMark).size() : "";
}

// A missing, empty or unreadable date is today.
DateType32 DateOf(TextView text)
{
    DateType32 date;
    if (text.empty() || !StringToDate(std::string(text).c_str(), &date))
        date = GetSystemDate();
    return date;
}

int NumberOr(TextView text, int usual)
{
    return text.empty() ? usual : LeadingNumberOrZero(text);
}

void AppendElement(std::string& xml, std::string_view name, std::string_view text)
{
    xml.append("<").append(name).append(">");
    XMLBuilder::AppendEscaped(text, xml);
    xml.append("</").append(name).append(">");
}

struct OfferedToDo
{
    std::string name;
    std::string text;
    std::string caption; // of the link
    std::string address;

    bool HasLink() const { return !caption.empty() && !address.empty(); }

    // One line of XML, which the window reads back.
    std::string Description() const
    {
        std::string xml = R"(<?xml version="1.0"?><ToDoDesc>)";
        AppendElement(xml, "MessageName", name);
        if (!text.empty())
            AppendElement(xml, "Text", text);
        if (HasLink())
        {
            xml.append("<HyperLink>");
            AppendElement(xml, "HyperLinkText", caption);
            AppendElement(xml, "HyperLinkURI", address);
            xml.append("</HyperLink>");
        }
        return xml.append("</ToDoDesc>");
    }

    // What the list shows: the text, then the link's caption.
    std::string Summary() const
    {
        std::string summary = text.empty() ? "" : text + " ";
        return HasLink() ? summary + caption : summary;
    }
};

void Offer(const MessageRecord& record)
{
    OfferedToDo toDo{.text = record.Title()};
    toDo.address = AddressOf(record.Action());
    toDo.name = record.Name();
    const auto attributes = record.Attributes();
    if (!attributes)
        return;
    const auto attribute = [&](const char* key) { return TextView(FindBstrKeyedEntry(*attributes, key, false)); };

    char date[kDateTextSize] = {};
    DateToString(date, DateOf(attribute("ToDoDate")), kFourDigitYear);
    toDo.caption = attribute("HyperLinkText");
    const int type = NumberOr(attribute("ToDoType"), kUsualType);
    const int priority = NumberOr(attribute("ToDoPriority"), kUsualPriority);
    if (toDo.text.empty() && !toDo.HasLink())
        return;

    // In the system code page, in which the record's texts were read.
    ToDoCenterWindow::AddDynamicToDo(type, priority, ToSystemBstr(toDo.Summary()).Get(), ToSystemBstr(date).Get(),
                                     ToSystemBstr(toDo.Description()).Get());
}

void ReportFailure(const Failure& failure)
{
    LogError(failure.IsCom() ? "Unrecoverable Error: Error in todocenterdatamgr file, DynamicallyAddToDos function"
                             : "Unrecoverable Error: Error in todocenterdatamgr file, dynamicallyAddToDos function");
}

} // namespace

void ToDoCenterDataMgr::DynamicallyAddToDos()
{
    Guarded(ReportFailure, [] {
        const MessageRecords records(kContext, kFilter);
        if (!records)
            return;
        for (const MessageRecord& record : records)
        {
            if (record)
                Offer(record);
        }
    });
}
