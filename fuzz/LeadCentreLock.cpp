// Any text as the lead centre's lock preference: it reads without harm and keeps nothing. A name that the lock is
// written with reads back as it was.

#include "fuzz/Require.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Ledger.h"
#include "standin/control/Preferences.h"
#include "tessara/customers.h"

#include <algorithm>

namespace {

// Plain printable text that does not begin or end with a space, which the DOM keeps as it is.
bool Carried(std::string_view name)
{
    const auto printable = [](unsigned char character) { return character >= 0x20 && character < 0x7F; };
    return std::all_of(name.begin(), name.end(), printable) && name.find_first_not_of(' ') != name.npos &&
           name.front() != ' ' && name.back() != ' ';
}

bool ReadsSoundly(std::string_view text)
{
    standin::SetCompanyPreference("LEAD_CENTER_MULTIUSER", std::string(text));
    Util::TString holder;
    GetLockPreferences(holder);

    if (!Carried(text))
        return true;
    SetLockingPreferences(std::string(text), 2);
    GetLockPreferences(holder);
    return std::string_view(holder) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    standin::StopJournalling();
    standin::OpenCompany();
    Require(ReadsSoundly(TextOf(data, size)) && standin::Audit().empty());
    return 0;
}
