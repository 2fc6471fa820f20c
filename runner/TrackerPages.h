#pragma once

// A tracker window's rows as the scenarios show them, and the walk through its whole list a page at a time.

#include "standin/control/Calls.h"
#include "standin/control/TrackerRows.h"

#include <string>
#include <vector>

namespace runner {

// One column of a shown row: its heading, and the row's element that fills it.
struct ShownElement
{
    const char* heading;
    const char* element;
};

// Each "MorvAllTxnData" row of the text, as the texts of the shown elements.
std::vector<standin::Texts> ShownRows(const std::string& text, const std::vector<ShownElement>& shown);

// Asks for the whole list four rows a request until no more rows remain, shows the first page and how the pages went,
// then asks for the list in one piece, and requires that the pages brought every row of it exactly once. `pushed` is
// where the window keeps each text it was given; a row is known by its first `keyFields` shown texts.
void PageThroughAll(const char* loadCallback, const std::vector<std::string>& pushed,
                    const std::vector<ShownElement>& shown, std::size_t keyFields);

// A field of a row that a tracker window was told of, in the system code page; empty when the row has none.
std::string Field(const standin::TrackerRowChange::Fields& fields, const char* name);

// The row that the window added for the transaction that the host has just saved, which must be the only change that
// the window was told of.
const standin::TrackerRowChange::Fields& AddedRow(const std::vector<standin::TrackerRowChange>& changes, ULONG saved);

} // namespace runner
