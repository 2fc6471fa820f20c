#include "src/identity/premfa/PreMfaResult.h"

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/identity/shared/Deployment.h"
#include "src/payments/premfa/PaymentsPreMFA.h"

#include <memory>

namespace {

const char* const kPositiveKey = "COREPREMFAPOS";
const char* const kNegativeKey = "COREPREMFANEG";

int ReadFlags(const char* key)
{
    return LeadingNumberOrZero(ReadUserPreference(key));
}

void StorePaymentsChoice(const Util::TString& choice)
{
    struct Choice
    {
        const char* choice;
        const char* status;
    };
    static constexpr Choice kStatuses[] = {
        {"1", "Payments_Token_expiring_use_this_email"},
        {"2", "Payments_Token_expiring_use_different_email"},
        {"3", "Payments_Token_expiring_ECR_page "},
    };
    Util::TString status;
    for (const Choice& entry : kStatuses)
        if (EqualsExactly(choice, entry.choice))
            status = entry.status;
    CPaymentsPreMFA* const payments = CPaymentsPreMFA::GetInstance();
    payments->WritePaymentsPreMfaStatusToDB(status);
}

// Choice 3 counts its refusals in two-bit counters. One in the negative set that is full marks all three choices as
// made in the positive set, and keeps 3 in place of the count.
void CountRefusal(int& positive, int& negative, int shift)
{
    const int others = ~(3 << shift) & 0xFF;
    const int count = (negative >> shift) & 3;
    if (count == 3)
    {
        positive = (positive & 0xF8) | 7;
        negative = (negative & others) | 3;
    }
    else
        negative = (negative & others) | ((count + 1) << shift);
}

// The two sets are eight flags each. Choice 3 counts in bits 3 and 4 of the negative set once its bit 7 is set, else
// in bits 1 and 2 once its bit 0 is set, else in bits 3 and 4 of the positive set.
void StoreCoreChoice(const Util::TString& choiceText)
{
    int positive = ReadFlags(kPositiveKey);
    int negative = ReadFlags(kNegativeKey);

    switch (LeadingNumberOrZero(choiceText))
    {
    case 1:
        positive = (positive & 0xFE) | 1;
        break;
    case 2:
        positive = (positive & 0xFD) | 2;
        break;
    case 3:
        if (negative & 0x80)
            CountRefusal(positive, negative, 3);
        else if (negative & 0x01)
            CountRefusal(positive, negative, 1);
        else
        {
            positive = (positive & 0xFB) | 4;
            // A full counter overflows into bit 5, which the scheduling that reads it expects.
            positive = (positive & 0xE7) | ((((positive >> 3) & 3) + 1) << 3);
        }
        negative &= 0x7E;
        break;
    default:
        break;
    }

    DBPreferences::SetUserDBPreference(kPositiveKey, Formatted("%d", positive).c_str());
    DBPreferences::SetUserDBPreference(kNegativeKey, Formatted("%d", negative).c_str());
}

} // namespace

namespace PreMfaResult {

CmdPreMfaResult::CmdPreMfaResult() : MorvCommand(kPreMfaChoiceCommand, "morvdt pre-mfa choice", "") {}

LONG CmdPreMfaResult::Execute(const CArguments& arguments, MorvCommandMap&)
{
    Util::TString choice, offeringId;
    arguments.GetString("choice", choice);
    arguments.GetString("offeringId", offeringId);
    if (EqualsExactly(offeringId, kPaymentsSignInAssetId))
        StorePaymentsChoice(choice);
    else if (EqualsExactly(offeringId, kDesktopOfferingId))
        StoreCoreChoice(choice);
    return 0;
}

} // namespace PreMfaResult

void RegisterPreMfaResultCommand()
{
    MorvCommands.Add(std::make_unique<PreMfaResult::CmdPreMfaResult>());
}
