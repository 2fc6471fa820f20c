#pragma once

#include "platform/windows/Types.h"

// Features that need the company file to themselves while they run.
class ASingleUserOnlyFeature
{
public:
    // Below 0 when the feature cannot run now because other users have the company file open.
    static LONG CheckSUOnlyFeatureAvailability(int feature);
};

// Tells the user why such a feature could not run: `message` is the host's text, `answer` the check's.
void ShowSUOLockFailureMessage(int message, LONG answer);
