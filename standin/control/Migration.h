#pragma once

// The migration library's state in the company file, and its payroll data source. What the library exports is its
// own: each export answers with a text that names what it was given ("metadata saved:<text>"), unless scripted.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace standin {

struct Migration
{
    std::set<unsigned int> tasksDone; // the pre-migration tasks marked done
    bool sandboxInProgress = false;
    std::string cyclicExperienceId;
    std::string batchExperienceId; // set while a batch migration is in progress
    bool encryptionEnabled = false;
    bool encryptionFailedForAField = false;
};

// The payroll data source, by year: what either class gives. A year it has no payroll for gives the empty text.
struct PayrollSource
{
    std::map<std::string, std::wstring> xmlByYear;
    // The state texts that the encrypted class was given, in order.
    std::vector<std::wstring> states;
};

} // namespace standin
