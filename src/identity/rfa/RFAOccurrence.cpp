// Whether the request-for-access workflow is due on this company-file open. The owner's last date is the company's,
// every other user keeps his own, and the interval in days comes from remote configuration.

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "src/foundation/Log.h"
#include "src/identity/rfa/RequestForAccess.h"
#include "src/identity/shared/StandardFailures.h"
#include "tessara/identity.h"

#include <sstream>

namespace {

const char* const kOccurrenceKey = "RFAOCCURRENCE";
constexpr short kDefaultIntervalDays = 7;

// The date of the last due open, where the current user keeps it.
class OccurrenceDate
{
public:
    OccurrenceDate() : m_owner(IsAdminUser() == 1) {}

    Util::TString Read() const
    {
        Util::TString value;
        if (!m_owner)
            DBPreferences::GetUserDBPreference(kOccurrenceKey, value);
        else if (const PrefsTag* prefs = PrefGetPrefHandle())
            prefs->ReadDBPreferences(kOccurrenceKey, value);
        return value;
    }

    void Write(const char* date) const
    {
        if (!m_owner)
            DBPreferences::SetUserDBPreference(kOccurrenceKey, date);
        else if (PrefsTag* prefs = PrefGetPrefHandle())
            prefs->WriteDBPreferences(kOccurrenceKey, date);
    }

private:
    bool m_owner;
};

} // namespace

short GetRFAOccurranceFromDCE()
{
    LogInfo("GetRFAOccurranceFromDCE function call");
    return CatchingStandard(kDefaultIntervalDays, Util::kLogError, "RFA, error occurred in config read : %s", [] {
        // A user other than the owner falls back on the owner's interval when his own is not configured.
        short days = kDefaultIntervalDays;
        std::string value;
        FileSystem::DCE::GetValue3("RequestForAccessWorkflow", "RFA_FileOpenMyCompany",
                                   "RFA_FOMC_ADMIN_OCCURRENCE_COUNT", value);
        if (IsAdminUser() != 1)
            FileSystem::DCE::GetValue3("RequestForAccessWorkflow", "RFA_FileOpenMyCompany",
                                       "RFA_FOMC_NON_ADMIN_OCCURRENCE_COUNT", value);
        if (!value.empty())
            std::istringstream(value) >> days;
        return days;
    });
}

bool IsRFAOccurrenceOnCFOpen()
{
    LogInfo("IsRFAOccurrenceOnCFOpen function call");
    return CatchingStandard(false, Util::kLogError, "IsRFAOccurrenceOnCFOpen- Failed to execute : %s", [] {
        const OccurrenceDate occurrence;
        const Util::TString stored = occurrence.Read();
        const DateType32 today = GetSystemDate();
        char text[kDateTextSize] = "";
        if (stored.IsEmpty())
        {
            occurrence.Write(FormatDate(text, today, kMonthDayYear, '-'));
            return true;
        }
        // A date that cannot be read counts as today's.
        DateType32 last = today;
        StringToDateFormat(stored.c_str(), &last, kMonthDayYear);
        if (Date2JDate(today) - Date2JDate(last) < GetRFAOccurranceFromDCE())
            return false;
        occurrence.Write(DateToString(text, today, kFourDigitYear));
        return true;
    });
}
