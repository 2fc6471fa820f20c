// The start-work page's command texts, run now or once the message loop turns: a text runs at most one command, whose
// name is the text up to its first "?", and leaves nothing behind.

#include "fuzz/CommandFuzzing.h"
#include "standin/control/Ledger.h"
#include "tessara/setup.h"

#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CommandInput input(data, size);
    const bool delayed = input.Flag(0);
    Require((delayed ? StartWorksExecuteMorvCommandDelayed : StartWorksExecuteMorvCommand)(input.Text()) == 0);
    standin::PumpMessages();

    const auto& ran = standin::CommandsRun();
    Require(ran.size() <= 1);
    Require(ran.empty() || ran[0].name == std::string_view(input.Text(), std::strcspn(input.Text(), "?")));
    Require(standin::Audit().empty());
    return 0;
}
