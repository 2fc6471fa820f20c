// Any rows of the message database about token expiry, for either identity: the alert's days read as the host's
// strtol reads them, within 32 bits; a hard expiry in force counts until its version is acknowledged, and the
// acknowledged version, whatever it holds, then passes over that row.
//
// The input is the version and the days, with a byte at the end whose low bit picks the identity.

#include "fuzz/Require.h"
#include "src/foundation/ReturnedText.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Ledger.h"
#include "standin/control/Messages.h"
#include "standin/control/Preferences.h"
#include "tessara/identity.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

int AsStrtolReadsIt(const std::string& text)
{
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(
        std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string Taken(char* text)
{
    const LocalText held(text);
    Require(text != nullptr);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool opened = (standin::StopJournalling(), standin::OpenCompany(), true);
    Require(opened);
    FuzzedDataProvider input(data, size);
    const bool payments = input.ConsumeIntegral<std::uint8_t>() & 1;
    const std::string version = input.ConsumeRandomLengthString(40).c_str();
    const std::string days = input.ConsumeRemainingBytesAsString().c_str();
    standin::The<standin::Messages>() = {};
    standin::AddMessage(
        {.context = payments ? "PaymentOAuth2HardExpiry" : "OAuth2HardExpiry", .value = version, .condition = "true"});
    standin::AddMessage(
        {.context = payments ? "PaymentTokenAlertDays" : "TokenAlertDays", .value = days, .condition = "true"});
    SetVersionToDB("", payments);

    Require(GetNumberOfDaysForTokenAlert(payments) == AsStrtolReadsIt(days));
    Require(Taken(GetOCDVersionValueFromMessageDB(payments)) == version);
    // An empty version reads as the one acknowledged already.
    Require(IsTokenExpiredViaOCD(payments) == !version.empty());
    if (!version.empty())
        Require(Taken(GetVersionValue()) == version);

    SetVersionToDB(version.c_str(), payments);
    Require(!IsTokenExpiredViaOCD(payments));
    Require(standin::Audit().empty());
    return 0;
}
