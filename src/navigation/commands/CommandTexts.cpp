#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "src/foundation/Text.h"
#include "tessara/navigation.h"

#include <optional>

namespace {

// The name ends at the first "?" or "&". The pieces go to the host whole: it splits and decodes them.
std::optional<CCommandAndArgs> ParseCommand(const Util::TString& text)
{
    std::vector<Util::TString> tokens;
    if (TokenizeTString(text, "&", tokens) == 0)
        return std::nullopt;

    Util::TString& first = tokens.front();
    const char* mark = Util::FindString(first.c_str(), "?", 0, Util::CaseSensitive);
    const Util::TString name = mark ? first.Mid(0, mark - first.c_str()) : first;
    first = first.Mid(static_cast<std::int64_t>(name.Length()) + 1);

    CArguments arguments;
    for (const Util::TString& piece : tokens)
        if (!piece.IsEmpty())
            arguments.PutArgString(piece);
    return CCommandAndArgs(name, arguments);
}

} // namespace

int ProcessMorvCommand(const char* text, bool delayed)
{
    const auto command = ParseCommand(text);
    return command && SUCCEEDED(delayed ? ExecuteCommandDelayed(*command) : ExecuteCommand(*command));
}
