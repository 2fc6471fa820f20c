/*
 * Turns a tracker window's pushed XML into table rows and checks that paging through a list
 * neither loses nor repeats one. PageThroughAll drives the window through its load callback and
 * reads each result from the back of `pushed`, so the callback must have added its text there by
 * the time it returns. Field and AddedRow read a second source, the row changes that a window was
 * told of.
 */
#include "runner/TrackerPages.h"

#include "runner/RowText.h"
#include "runner/Scenario.h"

#include "platform/windows/CodePage.h"

#include <set>

namespace runner {

namespace {

std::string KeyOf(const standin::Texts& row, std::size_t keyFields)
{
    // Two key fields of a row "12", "Bill", "x" give "12 Bill"; a shorter row gives what it has.
    std::string key;
    for (std::size_t field = 0; field < keyFields && field < row.size(); ++field)
        key.append(field ? " " : "").append(row[field]);
    return key;
}

} // namespace

std::vector<standin::Texts> ShownRows(const std::string& text, const std::vector<ShownElement>& shown)
{
    std::vector<standin::Texts> rows;
    for (const std::string_view row : AggregatesOf(text, "MorvAllTxnData"))
    {
        standin::Texts& texts = rows.emplace_back();
        for (const ShownElement& column : shown)
            texts.push_back(ElementOf(row, column.element));
    }
    return rows;
}

void PageThroughAll(const char* loadCallback, const std::vector<std::string>& pushed,
                    const std::vector<ShownElement>& shown, std::size_t keyFields)
{
    // Pages of four, which the window's default lists share: with three of them, each brings two rows and one more.
    std::vector<standin::Texts> pages;
    std::set<std::string> seen;
    std::size_t total = 0;
    // The limit of ten pages ends the walk even if the callback keeps answering that there are
    // more.
    for (bool more = true; more && pages.size() < 10;)
    {
        more = standin::CallBack<bool>(loadCallback, "All", true, 4, "", "");
        const auto rows = ShownRows(pushed.back(), shown);
        total += rows.size();
        for (const standin::Texts& row : rows)
            seen.insert(KeyOf(row, keyFields));
        pages.push_back({std::to_string(pages.size() + 1), std::to_string(rows.size()), more ? "yes" : "no"});
        if (pages.size() == 1)
        {
            Say("The first page:");
            standin::Texts headings;
            for (const ShownElement& column : shown)
                headings.push_back(column.heading);
            PrintTable(headings, rows);
        }
    }
    Say("Paging through:");
    PrintTable({"Page", "Rows", "More"}, pages);

    standin::CallBack<bool>(loadCallback, "All", false, 0, "", "");
    std::set<std::string> whole;
    for (const standin::Texts& row : ShownRows(pushed.back(), shown))
        whole.insert(KeyOf(row, keyFields));
    // Ten rows with one repeated give a total of 10 but 9 keys, so the first test catches repeats;
    // comparing the sets catches missing and extra rows.
    Require(total == seen.size() && seen == whole, "every row exactly once");
    Say("Every one of the " + std::to_string(total) + " transactions came exactly once, as in one unpaged load.");
}

std::string Field(const standin::TrackerRowChange::Fields& fields, const char* name)
{
    const auto found = fields.find(name);
    return found == fields.end() ? "" : AnsiFromWide(found->second);
}

const standin::TrackerRowChange::Fields& AddedRow(const std::vector<standin::TrackerRowChange>& changes, ULONG saved)
{
    // The size is tested first, so an empty list is not indexed. The returned reference points
    // into `changes` and lasts no longer than it.
    Require(changes.size() == 1 && changes[0].change == standin::TrackerRowChange::Change::Added &&
                Field(changes[0].fields, "TransId") == std::to_string(saved),
            "the new transaction's row to reach the window");
    return changes[0].fields;
}

} // namespace runner
