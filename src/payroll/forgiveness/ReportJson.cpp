#include "src/payroll/forgiveness/ReportJson.h"

namespace PPPForgivenessFTEDetails {

namespace {

using PaycheckProtectionProgram::BoolToString;
using PaycheckProtectionProgram::ToFixedString;

std::string Amount(double value)
{
    return ToFixedString(value, 2);
}

std::string Tenths(double value)
{
    return ToFixedString(value, 1);
}

// Empty unless the amount that the date belongs to is above 0.
std::string DateIf(bool written, DateType32 date)
{
    char text[kDateTextSize];
    return written ? DateToString(text, date, static_cast<AYearFormat>(1)) : "";
}

template <class Record, class Writer>
void PutList(Tree& tree, const char* key, const std::list<Record>& records, Writer write)
{
    Tree list;
    for (const Record& record : records)
        list.push_back({"", write(record)});
    tree.put_child(key, list);
}

} // namespace

Tree WriteReportJson(const std::list<Report::FTEData>& fte, const std::list<Report::ForgivenessData>& forgiveness)
{
    Tree tree;
    PutList(tree, "fteData", fte, WriteFTEDataJson);
    PutList(tree, "forgivenessData", forgiveness, WriteForgivenessDataJson);
    return tree;
}

Tree WriteFTEDataJson(const Report::FTEData& fte)
{
    Tree tree;
    tree.put("periodStartDate", fte.periodStartDate);
    tree.put("periodEndDate", fte.periodEndDate);
    tree.put("simplified", Tenths(fte.simplified));
    tree.put("regular", Tenths(fte.regular));
    tree.put("hasPayHistory", BoolToString(fte.hasPayHistory));
    return tree;
}

Tree WriteForgivenessDataJson(const Report::ForgivenessData& forgiveness)
{
    Tree tree;
    tree.put("periodStartDate", forgiveness.periodStartDate);
    tree.put("periodEndDate", forgiveness.periodEndDate);
    PutList(tree, "employeeData", forgiveness.employeeData, WriteEmployeeDataJson);
    tree.put_child("companyData", WriteCompanyDataJson(forgiveness.companyData));
    return tree;
}

Tree WriteEmployeeDataJson(const Report::EmployeeData& employee)
{
    Tree tree;
    tree.put("name", employee.name);
    tree.put("firstName", employee.firstName);
    tree.put("lastName", employee.lastName);
    tree.put("ssn", employee.ssn);
    tree.put("minPaycheckDate", DateIf(employee.cashCompensation > 0.0, employee.minPaycheckDate));
    tree.put("maxPaycheckDate", DateIf(employee.cashCompensation > 0.0, employee.maxPaycheckDate));
    tree.put("proratedPaycheckDate", DateIf(employee.proratedCashCompensation > 0.0, employee.proratedPaycheckDate));
    tree.put("cashCompensation", Amount(employee.cashCompensation));
    tree.put("proratedCashCompensation", Amount(employee.proratedCashCompensation));
    tree.put("taxesIncurred", Amount(employee.taxesIncurred));
    tree.put("proratedTaxesIncurred", Amount(employee.proratedTaxesIncurred));
    tree.put("hasPayHistoryFor2019", BoolToString(employee.hasPayHistoryFor2019));
    tree.put("hasPayHistoryForThisPeriod", BoolToString(employee.hasPayHistoryForThisPeriod));
    tree.put("avgNoOfHoursPaidPerWeek", Tenths(employee.avgNoOfHoursPaidPerWeek));
    tree.put("noOfHoursPaidInPeriod", Tenths(employee.noOfHoursPaidInPeriod));
    PutList(tree, "paycheckList", employee.paycheckList, WritePaycheckJson);
    return tree;
}

Tree WriteCompanyDataJson(const Report::CompanyData& company)
{
    const bool incurred = company.totalIncurredTaxes > 0.0;
    const bool prorated = company.totalProratedTaxes > 0.0;
    Tree tree;
    tree.put("hasPayrollHistory", BoolToString(company.hasPayrollHistory));
    tree.put("totalPaidTaxes", Amount(company.totalPaidTaxes));
    tree.put("totalIncurredTaxes", Amount(company.totalIncurredTaxes));
    tree.put("totalProratedTaxes", Amount(company.totalProratedTaxes));
    tree.put("totalTaxes", Amount(company.totalTaxes));
    tree.put("taxIncurredMinPaycheckDate", DateIf(incurred, company.taxIncurredMinPaycheckDate));
    tree.put("taxIncurredMaxPaycheckDate", DateIf(incurred, company.taxIncurredMaxPaycheckDate));
    tree.put("taxIncurredproratedMinPaycheckDate", DateIf(prorated, company.taxIncurredproratedMinPaycheckDate));
    tree.put("taxIncurredproratedMaxPaycheckDate", DateIf(prorated, company.taxIncurredproratedMaxPaycheckDate));
    tree.put("isDIYToAssistedMigrator", BoolToString(company.isDIYToAssistedMigrator));
    tree.put("isAssisted", BoolToString(company.isAssisted));
    tree.put("totalInsuranceBenefit", Amount(company.totalInsuranceBenefit));
    tree.put("totalRetirementBenefit", Amount(company.totalRetirementBenefit));
    return tree;
}

Tree WritePaycheckJson(const Report::PaycheckRecord& paycheck)
{
    Tree tree;
    tree.put("paycheckID", std::to_string(paycheck.paycheckID));
    tree.put("paycheckDate", DateIf(true, paycheck.paycheckDate));
    tree.put("payPeriodStartDate", DateIf(true, paycheck.payPeriodStartDate));
    tree.put("payPeriodEndDate", DateIf(true, paycheck.payPeriodEndDate));
    tree.put("cashCompensation", Amount(paycheck.cashCompensation));
    PutList(tree, "cashCompItems", paycheck.cashCompItems, WritePayLineItemJson);
    tree.put("taxTotal", Amount(paycheck.taxTotal));
    PutList(tree, "taxItems", paycheck.taxItems, WritePayLineItemJson);
    return tree;
}

Tree WritePayLineItemJson(const Report::PayLineItem& line)
{
    Tree tree;
    tree.put("itemName", line.itemName);
    tree.put("amount", Amount(line.amount));
    tree.put("type", std::to_string(line.type));
    tree.put("trackingType", std::to_string(line.trackingType));
    tree.put("hours", Tenths(line.hours));
    return tree;
}

} // namespace PPPForgivenessFTEDetails
