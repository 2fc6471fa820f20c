#pragma once

// What a list element or a target is opened for.
enum class FeatureType : int
{
    Read = 1,
    Edit = 2,
    Report = 4,
};
