#pragma once

// The forgiveness report as a property tree, every value a string: amounts with two decimals, hours and FTE with one,
// flags "true" or "false", dates as the host writes them, and an empty list as the empty string.

#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include <boost/property_tree/ptree.hpp>

namespace PPPForgivenessFTEDetails {

using Tree = boost::property_tree::ptree;
using Report = PPPForgivenessFTEDetails;

Tree WriteReportJson(const std::list<Report::FTEData>& fte, const std::list<Report::ForgivenessData>& forgiveness);
Tree WriteFTEDataJson(const Report::FTEData& fte);
Tree WriteForgivenessDataJson(const Report::ForgivenessData& forgiveness);
Tree WriteEmployeeDataJson(const Report::EmployeeData& employee);
Tree WriteCompanyDataJson(const Report::CompanyData& company);
Tree WritePaycheckJson(const Report::PaycheckRecord& paycheck);
Tree WritePayLineItemJson(const Report::PayLineItem& line);

} // namespace PPPForgivenessFTEDetails
