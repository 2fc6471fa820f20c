/*
 * Settles which payroll-item codes the reports count, and turns amounts into numbers and text for
 * them. PreProcess parses the built-in texts into the two sets, reads both switches, and only
 * where a switch is "1" fetches the remote text and applies it as edits. The formatting functions
 * below keep no state.
 */
#include "src/payroll/ppp/PaycheckProtectionProgram.h"

#include "platform/host/UtilitiesLib/DCE.h"
#include "src/foundation/Guard.h"

#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace PaycheckProtectionProgram {

namespace {

// Decimal integers parted by commas, read as a stream reads them: the first place where no number reads ends the
// list.
template <class Use>
void ForEachCode(const std::string& text, Use use)
{
    std::istringstream codes(text);
    std::int32_t code = 0;
    while (codes >> code)
    {
        use(code);
        if (codes.peek() == ',')
            codes.ignore();
    }
}

void Edit(std::set<std::int32_t>& list, const std::string& text)
{
    ForEachCode(text, [&](std::int32_t code) {
        // The absolute value is taken in 64 bits because -2147483648 has no positive 32-bit
        // counterpart.
        if (code >= 0)
            list.insert(code);
        else
            list.erase(static_cast<std::int32_t>(std::abs(static_cast<std::int64_t>(code))));
    });
}

} // namespace

void PaycheckProtectionProgram::PreProcess()
{
    Guarded(Complaint("Unable to read DCE flag, Exception : %s "), [&] {
        // The built-in texts are parsed first, since the remote lists are later read into the same
        // strings.
        ForEachCode(grossListText, [&](std::int32_t code) { grossList.insert(code); });
        ForEachCode(otherListText, [&](std::int32_t code) { otherList.insert(code); });
        FileSystem::DCE::GetValue2(kSection, kGrossSwitchKey, grossListSwitch);
        FileSystem::DCE::GetValue2(kSection, kOtherSwitchKey, otherListSwitch);
        LogInfo("DCE Read flags EnableGrossList: %s EnableOtherList: %s", grossListSwitch, otherListSwitch);
        if (grossListSwitch == "1")
        {
            FileSystem::DCE::GetValue2(kSection, kGrossListKey, grossListText);
            LogInfo("DCE Read gross list: %s", grossListText);
            // Edits build on the built-in codes rather than replace them: "-4,7" turns {1, 4} into
            // {1, 7}.
            Edit(grossList, grossListText);
        }
        if (otherListSwitch == "1")
        {
            FileSystem::DCE::GetValue2(kSection, kOtherListKey, otherListText);
            LogInfo("DCE Read other list: %s", otherListText);
            Edit(otherList, otherListText);
        }
    });
}

std::string ToFixedString(double value, int decimals)
{
    std::ostringstream text;
    // The classic locale keeps the decimal point a point and adds no digit grouping, whatever the
    // global locale.
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string BoolToString(unsigned char flag)
{
    return flag == 1 ? "true" : "false";
}

double SecondsToHours(const BalType& seconds)
{
    // 5400 seconds give 1.5.
    return AmountToDouble(seconds) / 3600.0;
}

double AmountToDouble(const BalType& amount)
{
    return amount.flags & BalType::kEmpty ? 0.0 : Bal2Double(amount);
}

} // namespace PaycheckProtectionProgram
