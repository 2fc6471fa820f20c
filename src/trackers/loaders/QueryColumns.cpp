#include "src/trackers/loaders/QueryColumns.h"

void SetShortDocNum(MoneyBarIncomeTrackerTargetType& target, const DQE::DQEField& field)
{
    constexpr std::size_t kLongest = MoneyBarIncomeTrackerTargetType::kDocNumSize - 1;
    const std::string_view number = field.GetString();
    target.SetDocNum(std::string(number.substr(0, kLongest)).c_str());
}
