/*
 * Holds what the compliance alert window is given, the rule errors by category and two size limits
 * that stay 0 until set, and hands the errors out as a copy.
 */
#include "platform/interop/ComplianceInteropDataHelper.h"

#include <utility>

ComplianceInteropDataHelper::ComplianceInteropDataHelper() : m_wpfMaxWidth(0), m_wpfMaxHeight(0) {}

ComplianceInteropDataHelper::ComplianceInteropDataHelper(const ComplianceInteropDataHelper& other) = default;

ComplianceInteropDataHelper& ComplianceInteropDataHelper::operator=(const ComplianceInteropDataHelper& other) = default;

void ComplianceInteropDataHelper::CreateAlertModelData(std::vector<sEnforcementRuleErrorCategory>&& errors)
{
    // When the argument is m_errors itself nothing is moved. Otherwise the exchange leaves the
    // caller's vector empty, not merely moved from.
    if (&errors != &m_errors)
        m_errors = std::exchange(errors, {});
}

std::vector<sEnforcementRuleErrorCategory> ComplianceInteropDataHelper::GetErrors() const
{
    return m_errors;
}

double ComplianceInteropDataHelper::GetWPFMaxWidth() const
{
    return m_wpfMaxWidth;
}

double ComplianceInteropDataHelper::GetWPFMaxHeight() const
{
    return m_wpfMaxHeight;
}

void ComplianceInteropDataHelper::SetWPFMaxWidth(double width)
{
    m_wpfMaxWidth = width;
}

void ComplianceInteropDataHelper::SetWPFMaxHeight(double height)
{
    m_wpfMaxHeight = height;
}
