#include "src/identity/expiry/TokenExpiry.h"

#include "platform/host/ConfigEngineLib/IConditionEvaluator.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "src/foundation/ComCall.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/foundation/messages/MessageReader.h"
#include "tessara/identity.h"

#include <optional>

namespace {

// The message database's rows, by identity.
struct RowNames
{
    const char* killSwitch;
    const char* hardExpiry;
    const char* alertDays;
};

constexpr RowNames kCore{"OAuth2ExpiryKillSwitch", "OAuth2HardExpiry", "TokenAlertDays"};
constexpr RowNames kPayments{"PaymentsOAuth2ExpiryKillSwitch", "PaymentOAuth2HardExpiry", "PaymentTokenAlertDays"};

const RowNames& RowsFor(bool payments)
{
    return payments ? kPayments : kCore;
}

// Where the version already acknowledged is kept: for each user of the core identity, for the company file of the
// payments one.
constexpr const char* kCoreAcknowledged = "TOKENEXPIRED";
constexpr const char* kPaymentsAcknowledged = "PAYMENTTOKENEXPIRED";

constexpr unsigned int kHardExpiry = 2;

// Whether the row's condition holds. It cannot while the host has no condition evaluator.
bool Holds(const MessageRecord& row)
{
    AppFW::IConditionEvaluator* evaluator = AppFW::IConditionEvaluator::Find();
    if (!evaluator)
        return false;
    bool holds = false;
    static_cast<void>(evaluator->Evaluate(Util::TString(row.Condition().c_str()), holds));
    return holds;
}

MessageRecords ConditionalRows(const char* rowName)
{
    return MessageRecords(rowName, "", IMessageDatabase::kConditionalLimit);
}

// The value of the first row of that name whose condition holds. A value is read only once its condition holds, so
// that a row which does not apply cannot end the look-up.
std::optional<std::string> ValueInForce(const char* rowName)
{
    for (const MessageRecord& row : ConditionalRows(rowName))
    {
        if (Holds(row))
            return row.Value();
    }
    return std::nullopt;
}

// The same, passing over the rows of a version already acknowledged: a row's value is read before its condition.
std::optional<std::string> ExpiryInForce(const char* rowName, const Util::TString& acknowledged)
{
    for (const MessageRecord& row : ConditionalRows(rowName))
    {
        std::string value = row.Value();
        if (!EqualsNoCase(value, acknowledged) && Holds(row))
            return value;
    }
    return std::nullopt;
}

bool SingleRowSays(const char* rowName, const char* word)
{
    const std::optional<std::string> value = LookUpMessageValue(rowName);
    return value && EqualsExactly(value->c_str(), word);
}

// A report of a failed single-row reader, with the host's words for a database failure.
auto Unrecoverable(const char* comFormat, const char* otherwise)
{
    return [=](const Failure& failure) {
        if (failure.IsCom())
            LogError(comFormat, failure.result, _com_error(failure.result).ErrorMessage());
        else
            LogError(otherwise);
    };
}

} // namespace

TokenExpiryViaOCD* TokenExpiryViaOCD::GetInstance()
{
    static TokenExpiryViaOCD instance;
    return &instance;
}

bool TokenExpiryViaOCD::GetHardExpiryKillSwitchFlag(bool payments)
{
    const auto report =
        Unrecoverable("Unrecoverable Error : FileName=TokenExpiry, Methodname=GetHardExpiryKillSwitchFlag "
                      "ErrorCode=%08lx ErrorMessage=%s",
                      "Unrecoverable Error : FileName=TokenExpiry, Methodname=GetHardExpiryKillSwitchFlag");
    return Guarded(false, report, [&] { return SingleRowSays(RowsFor(payments).killSwitch, "TRUE"); });
}

std::string TokenExpiryViaOCD::GetHardExpiry(bool payments)
{
    return Guarded(std::string(), Silently, [&] { return ValueInForce(RowsFor(payments).hardExpiry).value_or(""); });
}

bool TokenExpiryViaOCD::IsTokenExpired(bool payments)
{
    const Util::TString acknowledged =
        payments ? ReadCompanyPreference(kPaymentsAcknowledged) : ReadUserPreference(kCoreAcknowledged);
    expired = false;
    const bool read = RunsWithoutComError([&] {
        const std::optional<std::string> found = ExpiryInForce(RowsFor(payments).hardExpiry, acknowledged);
        if (!found)
            return;
        expired = true;
        version = *found;
        expiryType = kHardExpiry;
    });
    if (!read)
    {
        expired = false;
        version.clear();
    }
    return expired;
}

OCDToUseECRAPIOrNot* OCDToUseECRAPIOrNot::GetInstance()
{
    static OCDToUseECRAPIOrNot instance;
    return &instance;
}

bool OCDToUseECRAPIOrNot::GetOcdValueForECRApi()
{
    const auto report = Unrecoverable("Unrecoverable Error : Filename=TokenExpiry, Methodname=GetOcdValueForECRApi, "
                                      "ErrorCode=%08lx, ErrorMessage=%s",
                                      "Unrecoverable Error : Filename=TokenExpiry, Methodname=GetOcdValueForECRApi");
    return Guarded(true, report, [] { return !SingleRowSays("CanuseECRAPI", "FALSE"); });
}

OCDForTokenAlertTimeFrame* OCDForTokenAlertTimeFrame::GetInstance()
{
    static OCDForTokenAlertTimeFrame instance;
    return &instance;
}

int OCDForTokenAlertTimeFrame::GetNumberOfDays(bool payments)
{
    int days = 0;
    static_cast<void>(RunsWithoutComError([&] {
        if (const auto value = ValueInForce(RowsFor(payments).alertDays))
            days = LeadingNumberOrZero(*value);
    }));
    return days;
}

int GetExpiryType()
{
    return static_cast<int>(TokenExpiryViaOCD::GetInstance()->expiryType);
}

int GetNumberOfDaysForTokenAlert(bool payments)
{
    return OCDForTokenAlertTimeFrame::GetInstance()->GetNumberOfDays(payments);
}

char* GetOCDVersionValueFromMessageDB(bool payments)
{
    return LocalCopy(TokenExpiryViaOCD::GetInstance()->GetHardExpiry(payments));
}

char* GetVersionValue()
{
    return LocalCopy(TokenExpiryViaOCD::GetInstance()->version);
}

bool IsTokenExpiredViaOCD(bool payments)
{
    return TokenExpiryViaOCD::GetInstance()->IsTokenExpired(payments);
}

void SetVersionToDB(const char* version, bool payments)
{
    if (!version)
        return;
    if (payments)
        static_cast<void>(WriteCompanyPreference(kPaymentsAcknowledged, version));
    else
        static_cast<void>(DBPreferences::SetUserDBPreference(kCoreAcknowledged, version));
}
