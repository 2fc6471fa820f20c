#pragma once

#include <utility>

// A setting that the host makes for a tracker window's next launch or apply. Taking it hands it over and puts back
// the value it starts from, so that a setting holds for one use only.
struct PendingSetting
{
    int value;
    int start;

    int Take() { return std::exchange(value, start); }
};
