// Texts from the left pane and the form ribbon that become host commands. Whatever a text holds, it reaches its one
// command as a whole argument and can add no other: a report id, a help topic or a search, a style chosen in a
// drop-down. A text that names nothing (spaces only, or a style that is no number) runs nothing.
//
// The input is a byte that picks the export, then the text.

#include "fuzz/CommandFuzzing.h"
#include "standin/control/Company.h"
#include "tessara/navigation.h"

#include <cerrno>
#include <limits>
#include <optional>

namespace {

std::string TrimmedOfSpaces(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Read as strtol reads it, and only within 32 bits.
std::optional<int> StyleId(const std::string& text)
{
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

struct Case
{
    void (*run)(const char* text);
    const char* command;
    const char* key;                                           // the argument that carries the text
    std::optional<std::string> (*carried)(const std::string&); // what it must hold; none when nothing may run
    std::size_t arguments;
};

std::optional<std::string> AsItIs(const std::string& text)
{
    return text;
}

std::optional<std::string> Topic(const std::string& text)
{
    const std::string topic = TrimmedOfSpaces(text);
    return topic.empty() ? std::nullopt : std::optional(topic + "*");
}

std::optional<std::string> Search(const std::string& text)
{
    const std::string search = TrimmedOfSpaces(text);
    return search.empty() ? std::nullopt : std::optional(search);
}

std::optional<std::string> Style(const std::string& text)
{
    const auto id = StyleId(text);
    return id ? std::optional(std::to_string(*id)) : std::nullopt;
}

const Case kCases[] = {
    {[](const char* text) { DisplayReport(text, 1); }, "morvw:stdreport_byid", "id", AsItIs, 2},
    {EnableHelp, "morvw:morvhelp", "hapid", Topic, 4},
    {EnableSearch, "morvw:morvsearch", "searchtext", Search, 1},
    {OnExecuteDropDownMenuBillPmtCCPropertyChanged, "morvw:BillPmtCCStyleUpdate", "styleId", Style, 1},
    {OnExecuteDropDownMenuBillPmtCheckPropertyChanged, "morvw:BillPmtCheckStyleUpdate", "styleId", Style, 1},
    {OnExecuteDropDownMenuPaymntRcptPropertyChanged, "morvw:PayRcptStyleUpdate", "styleId", Style, 1},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool opened = (standin::StopJournalling(), standin::OpenCompany(), true);
    Require(opened);
    const CommandInput input(data, size);
    const Case& chosen = kCases[(size ? data[0] : 0) % std::size(kCases)];
    const std::string text = input.Text();

    chosen.run(input.Text());

    const auto& ran = standin::CommandsRun();
    const auto carried = chosen.carried(text);
    Require(ran.size() == (carried ? 1u : 0u));
    if (carried)
    {
        Require(ran[0].name == chosen.command && ran[0].arguments.size() == chosen.arguments);
        Require(ran[0].Argument(chosen.key) == *carried);
    }
    return 0;
}
