#pragma once

#include <cstdint>

// How the host is saving a transaction.
enum class TEditTypeType : std::int32_t
{
    New = 0,    // a transaction that was not saved before
    Change = 1, // a change to a saved one
};
