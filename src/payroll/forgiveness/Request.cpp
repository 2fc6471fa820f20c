/*
 * Prepares the report object, reads the requested periods and adds wage lines to paychecks. The
 * constructor readies the rules and tracking types by which lines are later filed.
 */
#include "src/foundation/Json.h"
#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include <cmath>

namespace PPPForgivenessFTEDetails {

namespace {

void ReadPeriods(const boost::property_tree::ptree& root, const char* key,
                 std::list<PPPForgivenessFTEDetails::RequestPeriod>& periods)
{
    const auto found = root.find(key);
    if (found == root.not_found())
        return;
    for (const auto& [unused, period] : found->second)
    {
        // Both dates are required: a period without one throws, whereas a missing list merely
        // leaves no periods.
        std::string end = period.get<std::string>("periodEndDate");
        std::string start = period.get<std::string>("periodStartDate");
        periods.push_back({std::move(start), std::move(end)});
    }
}

} // namespace

PPPForgivenessFTEDetails::PPPForgivenessFTEDetails()
    : m_retirementTrackingTypes{65, 66, 67, 68, 69}, m_healthTrackingTypes{0, 45, 54, 70, 72}
{
    m_ppp.PreProcess();
}

PPPForgivenessFTEDetails::ForgivenessRequest PPPForgivenessFTEDetails::ParseRequest(const std::string& request)
{
    ForgivenessRequest parsed;
    if (request.empty())
        return parsed;
    const boost::property_tree::ptree root = ReadJson(request);
    ReadPeriods(root, "fteData", parsed.fteData);
    ReadPeriods(root, "forgivenessData", parsed.forgivenessData);
    return parsed;
}

void PPPForgivenessFTEDetails::AddCashCompItem(PaycheckRecord& record, PayLineItem& line)
{
    record.cashCompensation += line.amount;
    if (line.type == 0)
    {
        const double days = CountDaysInclusive(record.payPeriodStartDate, record.payPeriodEndDate);
        // Rounds the pay period to whole weeks of 40 hours, at least one: 14 days give 2 weeks and
        // 80 hours, 3 days round to 0 and still give 40.
        const int weeks = static_cast<int>(std::floor(days / 7.0 + 0.5));
        line.hours = (weeks == 0 ? 1 : weeks) * 40.0;
        record.hoursAssumed = true;
    }
    record.hours += line.hours;
    record.cashCompItems.push_back(line);
}

} // namespace PPPForgivenessFTEDetails
