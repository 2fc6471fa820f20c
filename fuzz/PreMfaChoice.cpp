// Any choice from the pre-sign-in page, over flag sets of any eight bits: the desktop's choice 1 or 2 sets its own
// bit of the positive set and changes no other, choice 3 keeps both sets to eight bits, and any other choice leaves
// both as they were. The payments' choice becomes the prompt's status only for 1, 2 or 3.
//
// The input is the choice, then a byte whose low bit picks the offering, then the negative and the positive set.

#include "fuzz/Require.h"
#include "src/foundation/Commands.h"
#include "src/foundation/LeadingNumber.h"
#include "src/identity/premfa/PreMfaResult.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Payments.h"
#include "standin/control/Preferences.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>

namespace {

constexpr const char* kPositive = "COREPREMFAPOS";
constexpr const char* kNegative = "COREPREMFANEG";

// Every byte percent-escaped, so that the page's text arrives whole as the one argument.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const unsigned char character : text)
    {
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", character);
        escaped += code;
    }
    return escaped;
}

int Stored(const char* key)
{
    return static_cast<int>(LeadingNumber(standin::UserPreference(key).value_or("")).value_or(-1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = [] {
        standin::StopJournalling();
        standin::OpenCompany();
        RegisterPreMfaResultCommand();
        return true;
    }();
    Require(registered);
    FuzzedDataProvider input(data, size);
    const int positive = input.ConsumeIntegral<std::uint8_t>();
    const int negative = input.ConsumeIntegral<std::uint8_t>();
    const bool payments = input.ConsumeIntegral<std::uint8_t>() & 1;
    const std::string choice = input.ConsumeRemainingBytesAsString().c_str();
    standin::SetUserPreference(kPositive, std::to_string(positive));
    standin::SetUserPreference(kNegative, std::to_string(negative));
    standin::The<standin::PaymentsSignIn>().preMfaStatus = "before";

    const std::string offering = payments ? "Pellion.payments.signin" : "Pellion.morvane.desktop";
    Require(RunCommandText(("morvw:morvdtprechoice?choice=" + Escaped(choice) + "&offeringId=" + offering).c_str()) ==
            0);

    const int number = LeadingNumberOrZero(choice);
    if (payments)
    {
        const bool known = choice == "1" || choice == "2" || choice == "3";
        Require((standin::The<standin::PaymentsSignIn>().preMfaStatus.empty()) == !known);
        Require(Stored(kPositive) == positive && Stored(kNegative) == negative);
        return 0;
    }
    Require(standin::The<standin::PaymentsSignIn>().preMfaStatus == "before");
    const int nowPositive = Stored(kPositive);
    const int nowNegative = Stored(kNegative);
    if (number == 1 || number == 2)
        Require(nowPositive == (positive | number) && nowNegative == negative);
    else if (number == 3)
        Require(nowPositive >= 0 && nowPositive <= 0xFF && nowNegative >= 0 && nowNegative <= 0xFF);
    else
        Require(nowPositive == positive && nowNegative == negative);
    return 0;
}
