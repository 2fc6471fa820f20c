#pragma once

#include <functional>
#include <limits>
#include <string>

// A figure is a ratio of two measurements of one run, so that it means the same on any machine. Lower is better.
// Define one at namespace scope beside the benchmarks it compares:
//
//     const Figure kGrowth("calendar.growth", 1.3, [](const Results& results) {
//         return results.Seconds("CalendarLoad/100000") / (10 * results.Seconds("CalendarLoad/10000"));
//     });

class Results
{
public:
    virtual ~Results() = default;

    // Processor time of one iteration in the best repetition. Throws std::out_of_range when the benchmark did not run.
    virtual double Seconds(const std::string& benchmark) const = 0;
    // A user counter of that same repetition.
    virtual double Counter(const std::string& benchmark, const std::string& counter) const = 0;
};

struct Figure
{
    using Formula = std::function<double(const Results&)>;
    static constexpr double kReportedOnly = std::numeric_limits<double>::infinity();

    Figure(std::string name, double limit, Formula formula);

    std::string name;
    double limit;
    Formula formula;
};
