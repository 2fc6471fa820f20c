// Any text runs at most one command, whose name is the text's own beginning; the result says whether it succeeded.

#include "fuzz/CommandFuzzing.h"
#include "tessara/navigation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CommandInput input(data, size);
    const bool delayed = input.Flag(0);
    const int result = ProcessMorvCommand(input.Text(), delayed);
    Require(standin::PumpMessages() == (delayed && result ? 1u : 0u));

    const char* start = input.Text() + std::strspn(input.Text(), "&");
    const auto& ran = standin::CommandsRun();
    Require(ran.size() == (*start ? 1u : 0u));
    Require(ran.empty() ? result == 0 : ran[0].name == std::string_view(start, std::strcspn(start, "?&")));
    return 0;
}
