#pragma once

// What the compliance window shows: the rule errors of the protocol check, by category, and the window's largest size
// in device-independent units. The bridge fills it; the window owns it from the launch on. The destructor is inline,
// so that the window can destroy it without the bridge's code, and exported all the same for callers that expect it
// in the library.

#include "tessara/export.h"

#include <string>
#include <vector>

// Four texts of one finding. Destroyed from the last to the first.
struct FourStringRecord
{
    std::string header;
    std::string description;
    std::string actionButtonText;
    std::string actionButtonLink;

    bool operator==(const FourStringRecord&) const = default;
};

struct sEnforcementRuleErrorCategory
{
    std::vector<FourStringRecord> errors;
    std::string categoryName;

    bool operator==(const sEnforcementRuleErrorCategory&) const = default;
};

class TESSARA_API ComplianceInteropDataHelper
{
public:
    ComplianceInteropDataHelper();
    ComplianceInteropDataHelper(const ComplianceInteropDataHelper& other);
    ComplianceInteropDataHelper& operator=(const ComplianceInteropDataHelper& other);
    TESSARA_API ~ComplianceInteropDataHelper() = default;

    // Takes the errors over, leaving the argument empty; its own vector is left alone.
    void CreateAlertModelData(std::vector<sEnforcementRuleErrorCategory>&& errors);
    std::vector<sEnforcementRuleErrorCategory> GetErrors() const;

    double GetWPFMaxWidth() const;
    double GetWPFMaxHeight() const;
    void SetWPFMaxWidth(double width);
    void SetWPFMaxHeight(double height);

private:
    double m_wpfMaxWidth;
    double m_wpfMaxHeight;
    std::vector<sEnforcementRuleErrorCategory> m_errors;
};
