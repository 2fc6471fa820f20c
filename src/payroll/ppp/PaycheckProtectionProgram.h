#pragma once

// The Paycheck Protection Program's settings shared by both of its reports: which payroll items count as gross pay and
// which employer contributions count as payroll costs, each a list of payroll-item tracking types that the remote
// configuration may edit, and the reports' number formatting.

#include "platform/host/UtilitiesLib/Money.h"

#include <cstdint>
#include <set>
#include <string>

namespace PaycheckProtectionProgram {

class PaycheckProtectionProgram
{
public:
    PaycheckProtectionProgram() = default;

    // Fills both lists from the built-in texts, then applies the configured edits: a number adds its code, a negative
    // one takes its absolute value out. A configuration reader that throws is logged, leaving the lists as far as
    // they came. Call once after construction.
    void PreProcess();

    const std::set<std::int32_t>& GetGrossList() const { return grossList; }
    const std::set<std::int32_t>& GetOtherList() const { return otherList; }
    static bool IsInList(std::int32_t trackingType, const std::set<std::int32_t>& list)
    {
        return list.contains(trackingType);
    }

private:
    static constexpr const char* kSection = "Payroll";
    static constexpr const char* kGrossSwitchKey = "EnableGrossList";
    static constexpr const char* kOtherSwitchKey = "EnableOtherList";
    static constexpr const char* kGrossListKey = "GrossListCSV";
    static constexpr const char* kOtherListKey = "OtherListCSV";

    std::string grossListSwitch = "0";
    std::string otherListSwitch = "0";
    std::string grossListText = "1,4";
    std::string otherListText = "0,45,54,65,66,67,68,69,70,72";
    std::set<std::int32_t> grossList;
    std::set<std::int32_t> otherList;
};

// Fixed notation with exactly that many decimals, rounded.
std::string ToFixedString(double value, int decimals);
// "true" for exactly 1, else "false".
std::string BoolToString(unsigned char flag);
// An amount of seconds as hours; an amount without a value counts as 0.
double SecondsToHours(const BalType& seconds);
// An amount as the reports add it up; one without a value counts as 0.
double AmountToDouble(const BalType& amount);

} // namespace PaycheckProtectionProgram
