// Any text as the launch text of a transaction form's ribbon: the bar is launched once, with the kind that the word
// before the first ";" names (0 for a word it does not know), the text after that ";" (a single space when there is
// none, or when the text begins with it) widened in the thread's code page, and the buttons of that kind only. The
// texts handed over are freed when the export returns.
//
// The input is a byte of flags, then the text. Flag 0 launches with a null text instead; flag 1 gives the thread a
// code page other than the system's, so that a conversion in the wrong one shows.

#include "fuzz/CommandFuzzing.h"
#include "fuzz/Log.h"
#include "platform/windows/CodePage.h"
#include "standin/control/CodePages.h"
#include "standin/control/Company.h"
#include "standin/control/Ledger.h"
#include "standin/control/Messages.h"
#include "standin/control/Windows.h"
#include "tessara/navigation.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLaunch = "MorvFormNavBarControl::LaunchMorvFormNavBarControl";
constexpr int kInvoice = 4; // the one kind whose buttons the message database holds here

// The form kinds by the word that names them, as the host numbers them.
constexpr std::pair<std::string_view, int> kKindWords[] = {
    {"APPPAY", 7},           {"BILL", 9},           {"CHECK", 3},          {"CREDITMEMO", 6},
    {"INVOICE", kInvoice},   {"PURCHASEORDER", 17}, {"SALESORDER", 27},    {"ESTIMATE", 24},
    {"CREDITCARDCHARGE", 1}, {"SALESRECEIPT", 5},   {"GENERALJOURNAL", 8}, {"RECVITEMS", 10},
};

struct Expected
{
    int kind = 0;
    std::string rest = " ";
};

Expected ExpectedOf(std::string_view text)
{
    const std::size_t separator = text.find(';');
    const bool split = separator != text.npos && separator != 0;
    Expected expected;
    if (split)
        expected.rest = text.substr(separator + 1);
    const std::string_view word = split ? text.substr(0, separator) : text;
    for (const auto& [name, kind] : kKindWords)
        if (name == word)
            expected.kind = kind;
    return expected;
}

// The journal keeps wide text narrowed in the system's code page: this is how the rest reads there once widened in
// the thread's.
std::string AsJournalled(const std::string& rest)
{
    std::wstring wide(rest.size(), L'\0');
    const int length = static_cast<int>(rest.size());
    Require(MultiByteToWideChar(CP_THREAD_ACP, 0, rest.data(), length, wide.data(), length) == length);
    return AnsiFromWide(wide);
}

struct Launches
{
    Launches()
    {
        standin::StopJournalling();
        standin::OpenCompany();
        standin::AddMessage({.context = "InvoiceIPDButtons", .title = "Pay", .data = "<d Key='pay'/>"});
        standin::OnCall(kLaunch, [this](const standin::Values& arguments) {
            handed.push_back({arguments.at(5).Text(), arguments.at(6).Text(), arguments.at(7).Text()});
            return standin::Values{};
        });
    }

    struct Handed
    {
        std::string kind;
        std::string rest;
        std::string buttons;
    };
    std::vector<Handed> handed;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Launches launches;
    launches.handed.clear();
    ForgetTheLog();
    const CommandInput input(data, size);
    const bool null = input.Flag(0);
    standin::The<standin::CodePages>().thread = input.Flag(1) ? 1251 : 1252;
    const Expected expected = ExpectedOf(null ? "" : input.Text());

    const HWND bar = LaunchMorvFormNavBarFormControl(nullptr, 0, 0, 800, 120, null ? nullptr : input.Text());

    const standin::Window* window = standin::FindWindow(bar);
    Require(window && window->name == kLaunch);
    standin::The<standin::Desktop>().windows.erase(bar);
    Require(launches.handed.size() == 1);
    const auto& handed = launches.handed[0];
    Require(handed.kind == std::to_string(expected.kind));
    Require(handed.rest == AsJournalled(expected.rest));
    Require(handed.buttons.empty() == (expected.kind != kInvoice));
    Require(standin::Audit().empty());
    return 0;
}
