// Any text as a record's data: a refusal leaves no pairs, every key that was read can be found, and nothing is kept.

#include "fuzz/Require.h"
#include "src/foundation/messages/KeyValueList.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"

#include <algorithm>

namespace {

bool ReadsSoundly(std::string_view text)
{
    KeyValueList list;
    if (!ParseKeyValueXml(list, ToBstr(text).Get()))
        return list.empty();
    return std::all_of(list.begin(), list.end(), [&](const KeyValuePair& pair) {
        return FindBstrKeyedEntry(list, ToNarrow(pair.key.Get()).c_str(), false) != nullptr;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    standin::StopJournalling();
    Require(ReadsSoundly(TextOf(data, size)) && standin::Audit().empty());
    return 0;
}
