/*
 * Answers a report request from its text to the returned BSTR. Calculate parses the periods, loads
 * the history once, computes each period into a list and turns the lists into JSON. The exported
 * function wraps that in two guards, one for the answer and one for handing it over.
 */
#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/payroll/forgiveness/ReportJson.h"
#include "tessara/payroll.h"

namespace PPPForgivenessFTEDetails {

bool PPPForgivenessFTEDetails::Calculate(std::string request)
{
    if (!KillSwitchHelper::getInstance()->IsFeatureEnabled(m_configSection, m_apiAvailableKey))
        return false;
    // A parse error leaves Calculate as an exception and is caught by the export's inner guard.
    const ForgivenessRequest periods = ParseRequest(request);
    if (periods.fteData.empty() && periods.forgivenessData.empty())
        return false;

    // The history is gone again before the report is written, so that the two are never held at once.
    std::list<FTEData> fte;
    std::list<ForgivenessData> forgiveness;
    {
        DateType32 start;
        DateType32 end;
        start.Set(1, 1, 2019);
        end.Set(12, 31, 2021);
        DQEWrapper paychecks(true);
        DQEWrapper adjustments(true);
        EmployeeTable employees;
        std::map<int, double> taxPayments;
        // Employees are loaded first because the later steps file their records into that table;
        // the first failure skips the rest.
        if (!FetchEmployeeDataFromDB(employees) || !GetPaychecksListDBQuery(start, end, paychecks) ||
            !GetYTD_LiabAdjList(start, end, adjustments) || !ProcessPaycheckQueryResults(paychecks, employees) ||
            !ProcessYTD_LiabAdjQueryResults(adjustments, employees))
            return false;

        // Results are not checked, so a failed period stays in its list and is still reported.
        for (const auto& [from, to] : periods.fteData)
            CalculateFTEData(employees, fte.emplace_back(from, to));
        // A forgiveness period whose two dates are the same text is left out of the report.
        for (const auto& [from, to] : periods.forgivenessData)
            if (from != to)
            {
                ForgivenessData& period = forgiveness.emplace_back(from, to);
                period.companyData.isAssisted = true;
                CalculateForgivenessData(employees, taxPayments, period);
            }
    }

    return Guarded(false, Complaint("Failed to write return JSON: %s"), [&] {
        m_jsonResult = WriteJson(WriteReportJson(fte, forgiveness), false);
        return true;
    });
}

} // namespace PPPForgivenessFTEDetails

// A request that does not read is logged and answered as any other failure: false and an empty text. Only when
// memory runs out is the text null.
bool GetPPPForgivenessFTEDetails(wchar_t* request, wchar_t*& report)
{
    LogInfo("Entering GetPPPForgivenessFTEDetails");
    report = nullptr;
    Guarded(Complaint("GetPPPForgivenessFTEDetails: Unable to hand the report back"), [&] {
        std::string text;
        // This guard leaves the text empty on failure, so that the outer one can still return an
        // empty BSTR.
        Guarded(Complaint("GetPPPForgivenessFTEDetails: Unable to answer the request: %s"), [&] {
            PPPForgivenessFTEDetails::PPPForgivenessFTEDetails details;
            details.Calculate(PPPForgivenessFTEDetails::PPPForgivenessFTEDetails::BstrToString(request));
            text = std::move(details.Result());
        });
        // Detach gives up ownership, so the caller must free the BSTR.
        report = ToBstr(text).Detach();
    });
    LogInfo("Exited GetPPPForgivenessFTEDetails");
    return SysStringLen(report) != 0;
}
