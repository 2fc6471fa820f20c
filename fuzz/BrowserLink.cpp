// A link of either scheme runs its command, and at most once more; any other text runs nothing.

#include "fuzz/CommandFuzzing.h"
#include "tessara/navigation.h"

#include <strings.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CommandInput input(data, size);
    standin::The<standin::Commands>().modal = input.Flag(1);
    Require(ProcessCustomBrowserCommand(input.Text(), input.Flag(0)) == 0);
    const auto& ran = standin::CommandsRun();
    Require(ran.size() <= (input.Flag(0) ? 1u : 0u));
    Require(standin::PumpMessages() <= 1);

    const auto hasScheme = [&](const char* scheme) {
        return strncasecmp(input.Text(), scheme, std::strlen(scheme)) == 0;
    };
    Require(ran.empty() != (hasScheme("morvane://") || hasScheme("morvane2://")));
    Require(ran.empty() || ran.front().text == ran.back().text);
    return 0;
}
