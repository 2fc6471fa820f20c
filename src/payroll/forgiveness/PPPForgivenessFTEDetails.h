#pragma once

// The loan-forgiveness report of the Paycheck Protection Program: for each period of a request, the company's
// full-time equivalents and, for forgiveness periods, each employee's and the company's payroll costs, from the
// paychecks and adjustments of 2019 to 2021 and the taxes that the payroll service says were paid.
//
// One object answers one request: the export makes it, runs Calculate once and destroys it. Everything it gathers
// lives in Calculate's locals; an employee's figures hold copies of the paychecks they came from.

#include "platform/host/ToolsLib/DQEWrapper.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "src/payroll/forgiveness/OAuth2Header.h"
#include "src/payroll/ppp/PaycheckProtectionProgram.h"

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

namespace PPPForgivenessFTEDetails {

// The company's payroll-service id, through this library's own "GetPSID" export; empty when it has none or the
// export cannot be reached.
Util::TString GetCompanyPSID();

class PPPForgivenessFTEDetails
{
public:
    // Of a fixed type, so that a caller's number that is neither layout stays a value of it.
    enum DateFormat : int
    {
        MonthDayYear = 0, // 04/15/2020
        YearMonthDay = 1, // 2020-04-15
    };

    // One payroll-item line of a paycheck or adjustment.
    struct PayLineItem
    {
        PayLineItem(std::string name, double amount, std::int32_t type, std::int32_t trackingType, double hours)
            : itemName(std::move(name)), amount(amount), type(type), trackingType(trackingType), hours(hours)
        {
        }

        std::string itemName;
        double amount;
        std::int32_t type;
        std::int32_t trackingType; // the code that the programme's lists hold
        double hours;
    };

    // One paycheck, year-to-date adjustment or liability adjustment, its lines filed by what they count as.
    struct PaycheckRecord
    {
        std::list<PayLineItem> cashCompItems;
        std::list<PayLineItem> taxItems; // the employer's taxes
        double cashCompensation = 0.0;
        double taxTotal = 0.0;
        double hours = 0.0;
        bool hoursAssumed = false; // a line of item type 0 was counted at 40 hours a week
        double healthBenefit = 0.0;
        double retirementBenefit = 0.0;
        std::int32_t paycheckID = 0;
        DateType32 paycheckDate;
        DateType32 payPeriodStartDate;
        DateType32 payPeriodEndDate;
    };

    using PaycheckTable = std::unordered_map<int, PaycheckRecord>; // by transaction number

    // Record number 0 holds the company's own items, which belong to no employee.
    struct Employee
    {
        Employee() = default;
        explicit Employee(int id) : id(id) {}

        std::int32_t id = 0;
        std::string name;
        std::string firstName;
        std::string lastName;
        std::string ssn; // masked: only the last four digits are kept
        PaycheckTable paychecks;
        PaycheckTable ytdAdjustments;
        PaycheckTable liabilityAdjustments;
    };

    using EmployeeTable = std::unordered_map<int, Employee>; // by record number

    struct FTEData
    {
        FTEData(std::string start, std::string end) : periodStartDate(std::move(start)), periodEndDate(std::move(end))
        {
        }

        std::string periodStartDate; // as the request wrote them
        std::string periodEndDate;
        double simplified = 0.0;
        double regular = 0.0;
        bool hasPayHistory = false;
    };

    struct EmployeeData
    {
        std::string name;
        std::string firstName;
        std::string lastName;
        std::string ssn;
        DateType32 minPaycheckDate; // set only while cashCompensation is above 0
        DateType32 maxPaycheckDate;
        DateType32 proratedPaycheckDate; // set only while proratedCashCompensation is above 0
        double cashCompensation = 0.0;
        double proratedCashCompensation = 0.0;
        double avgNoOfHoursPaidPerWeek = 0.0;
        double noOfHoursPaidInPeriod = 0.0;
        double taxesIncurred = 0.0;
        double proratedTaxesIncurred = 0.0;
        bool hasPayHistoryFor2019 = false;
        bool hasPayHistoryForThisPeriod = false;
        double retirementBenefit = 0.0;
        double healthBenefit = 0.0;
        std::list<PaycheckRecord> paycheckList; // the period's paychecks and liability adjustments, then the prorated
    };

    struct CompanyData
    {
        bool hasPayrollHistory = false;
        double totalPaidTaxes = 0.0;
        double totalIncurredTaxes = 0.0;
        double totalProratedTaxes = 0.0;
        double totalTaxes = 0.0; // never computed
        DateType32 taxIncurredMinPaycheckDate;
        DateType32 taxIncurredMaxPaycheckDate;
        DateType32 taxIncurredproratedMinPaycheckDate;
        DateType32 taxIncurredproratedMaxPaycheckDate;
        bool isDIYToAssistedMigrator = false;
        bool isAssisted = false;
        double totalInsuranceBenefit = 0.0;
        double totalRetirementBenefit = 0.0;
    };

    struct ForgivenessData
    {
        ForgivenessData(std::string start, std::string end)
            : periodStartDate(std::move(start)), periodEndDate(std::move(end))
        {
        }

        std::string periodStartDate;
        std::string periodEndDate;
        std::list<EmployeeData> employeeData;
        CompanyData companyData;
    };

    struct RequestPeriod
    {
        std::string start;
        std::string end;
    };

    struct ForgivenessRequest
    {
        std::list<RequestPeriod> fteData;
        std::list<RequestPeriod> forgivenessData;
    };

    // Reads the programme's remote configuration.
    PPPForgivenessFTEDetails();

    // Answers the request's periods from the payroll history of 2019 to 2021, read once, into Result. False, with no
    // report, when the feature is switched off, the request has no period, the history cannot be read or the report
    // cannot be written; a period whose calculation fails is still reported. Throws the property tree's error for a
    // request that does not read.
    bool Calculate(std::string request);
    // The report, for the caller to take; empty unless Calculate succeeded.
    std::string& Result() { return m_jsonResult; }

    // The request's periods in request order; an empty text has none. Throws the property tree's error for a text
    // that is not JSON or a period that lacks one of its dates.
    static ForgivenessRequest ParseRequest(const std::string& request);

    // Files a cash-compensation line: adds its amount and hours, a line of item type 0 being counted at 40 hours for
    // each (rounded) week of the record's pay period.
    static void AddCashCompItem(PaycheckRecord& record, PayLineItem& line);

    // Reads the text's three numbers into the date, as month/day/year or year-month-day. False, logged, with the date
    // unchanged when a part is missing or not a number.
    static bool GetDate(const std::string& text, DateType32& date, const std::string& delimiter, DateFormat format);
    // Both ends counted, by the calendar: 1 for a date that is not a day of the calendar.
    static int CountDaysInclusive(DateType32 from, DateType32 to);
    // The days, both ends counted, that two periods share; 0 when none.
    static int CountOverlapDays(DateType32 aStart, DateType32 aEnd, DateType32 bStart, DateType32 bEnd);
    static std::string BstrToString(const wchar_t* text);

    // The payroll history. Each query object runs its query and is read by the matching processing step; each step
    // returns false, logged, when its query fails or it throws, keeping what it filed before.
    bool FetchEmployeeDataFromDB(EmployeeTable& employees);
    bool GetPaychecksListDBQuery(DateType32 start, DateType32 end, DQEWrapper& query);
    bool GetYTD_LiabAdjList(DateType32 start, DateType32 end, DQEWrapper& query);
    bool ProcessPaycheckQueryResults(DQEWrapper& query, EmployeeTable& employees);
    bool ProcessYTD_LiabAdjQueryResults(DQEWrapper& query, EmployeeTable& employees);
    bool IsTaxItem(int type, int trackingType) const;
    bool IsContributionInOtherList(int type, int trackingType) const;
    // In a one-day period, a record whose pay period holds the day; in any other, one dated in the period.
    static bool FallsInPeriod(const PaycheckRecord& record, DateType32 start, DateType32 end);
    // The employee's paychecks and then liability adjustments in the period, and the earliest and latest paycheck
    // dates among the paychecks (31 December 2021 and 1 January 2019 when none).
    static void CollectPaychecksInPeriod(const Employee& employee, DateType32 start, DateType32 end,
                                         DateType32& earliest, DateType32& latest, std::list<PaycheckRecord>& out);

    // The payroll service's record of the taxes paid, summed by payment date (AsULong), and the date on which the
    // company's service was activated.
    bool GetResponseFromPSP(Util::TString& response, Util::TString psid, DateType32 begin, DateType32 end);
    void ParseLiabilityCheckResponseFromPSP(Util::TString& response, std::map<int, double>& taxPayments);
    void GetTaxPaymentsFromPSP(std::map<int, double>& taxPayments, DateType32 start, DateType32 end);

    // The period's figures. Each returns false, logged, when its dates do not read or a step throws; the record then
    // keeps what was computed, zeros for a period whose dates did not read, which asks the payroll service nothing.
    bool CalculateFTEData(const EmployeeTable& employees, FTEData& fte);
    bool CalculateFteForCompany(const EmployeeTable& employees, DateType32 start, DateType32 end, double& simplified,
                                double& regular);
    bool CalculateForgivenessData(const EmployeeTable& employees, std::map<int, double>& taxPayments,
                                  ForgivenessData& data);
    bool CalculateForgivenessEmployeeData(const Employee& employee, DateType32 start, DateType32 end,
                                          EmployeeData& data);
    // The hours paid a week: a paycheck counts at most 40 hours for each week. In a one-day period each paycheck whose
    // pay period holds the day counts its hours per week of that pay period.
    static double GetAvgHoursPaidPerWeek(const Employee& employee, DateType32 start, DateType32 end);
    static bool HasPayHistoryInPeriod(const Employee& employee, DateType32 start, DateType32 end);
    static bool IsDateInRange(DateType32 start, DateType32 end, DateType32 date);

    const DateType32& ActivationDate() const { return m_activationDate; }

private:
    void FileLine(PaycheckRecord& record, PayLineItem line) const;

    const char* const m_configSection = "Payroll";
    const char* const m_baseUrlKey = "PSP_BaseURL";
    const char* const m_apiAvailableKey = "IsForgivenessAPIAvailable";
    PaycheckProtectionProgram::PaycheckProtectionProgram m_ppp;
    std::set<std::int32_t> m_retirementTrackingTypes;
    std::set<std::int32_t> m_healthTrackingTypes;
    // The null date until a tax-payment answer carries one, which no period contains.
    DateType32 m_activationDate;
    // Kept as the writer made it, so that the text is converted once, straight into the caller's BSTR.
    std::string m_jsonResult;
};

} // namespace PPPForgivenessFTEDetails
