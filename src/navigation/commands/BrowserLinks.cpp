#include "platform/host/CommandsUiLib/MorvCommand.h"
#include "platform/host/UtilitiesLib/Uri.h"
#include "src/foundation/Commands.h"
#include "src/foundation/Text.h"
#include "tessara/navigation.h"

#include <optional>

namespace {

// After the first, the whole command text is percent-encoded; after the second, only its keys and values are.
constexpr std::string_view kEncodedTextScheme = "morvane://";
constexpr std::string_view kEncodedPiecesScheme = "morvane2://";

class CefBrowserExecuteMorvCommandMsg final : public SequencedAppMsg
{
public:
    explicit CefBrowserExecuteMorvCommandMsg(const CCommandAndArgs& command)
        : m_command(command.Command(), command.Args())
    {
    }

    void ProcessMsg() override { ExecuteCommand(m_command); }

private:
    CCommandAndArgs m_command;
};

std::optional<Util::TString> TextAfter(std::string_view scheme, TextView link)
{
    if (!EqualsNoCase(link.substr(0, scheme.size()), scheme))
        return std::nullopt;
    return Util::TString(link.data() + scheme.size());
}

std::optional<CCommandAndArgs> CommandOf(const char* link)
{
    CCommandAndArgs command;
    if (auto text = TextAfter(kEncodedTextScheme, link))
    {
        Util::DecodeURIComponent(*text, Util::UriRules::Standard);
        command.SetNonEncoded(*text);
    }
    else if (const auto pieces = TextAfter(kEncodedPiecesScheme, link))
        command.Set(*pieces);
    else
        return std::nullopt;
    return command;
}

// A browser can open over any modal window, provided that it is modal itself; the link may say otherwise.
bool TryNow(CCommandAndArgs& command)
{
    if (EqualsNoCase(command.Command(), "morvw:morvbrowser"))
    {
        if (Util::TString modal; !command.Args().GetString("modal", modal))
            command.Args().PutString("modal", "yes");
    }
    else if (!MorvCommands.IsExecutableFromModalState(command))
        return false;
    return SUCCEEDED(ExecuteCommand(command));
}

} // namespace

int ProcessCustomBrowserCommand(const char* link, bool runNow)
{
    auto command = CommandOf(link);
    if (command && !(runNow && TryNow(*command)))
        PostAppMsg<CefBrowserExecuteMorvCommandMsg>(*command);
    return 0;
}
