#pragma once

// The rows that a view model has been given, each as its texts.

#include "standin/control/Calls.h"

#include <span>

namespace standin {

struct Rows
{
    // The whole body of a view-model operation that takes a row.
    bool Receive(std::string_view call, std::span<wchar_t* const> fields);

    // One field of each row.
    Texts Column(std::size_t field) const;

    std::vector<Texts> rows; // left empty while the journal is off
    std::size_t count = 0;
};

// The whole body of a managed row's ObjectConstructed.
const wchar_t* ConstructedText(std::string_view call);

} // namespace standin
