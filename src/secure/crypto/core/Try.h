#pragma once

// Leaves the function with the status of a call that failed. In each of the toolkit's status types success is 0.
#define KIT_TRY(call)                                                                                                  \
    do                                                                                                                 \
    {                                                                                                                  \
        if (const auto triedStatus = (call); triedStatus != decltype(triedStatus){})                                   \
            return triedStatus;                                                                                        \
    } while (false)
