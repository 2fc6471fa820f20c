#pragma once

#include "platform/windows/Types.h"

// Data-level permissions: which records of a list the current user may see or change.
class DLPEngine
{
public:
    // Whether any rule applies to the current user. The reason, when asked for, says why not.
    static bool IsDLPApplicable(LONG* reason = nullptr);
    // The same for one kind of record of a list.
    static bool ISDLPApplicableForType(int listType, int recordType, LONG* reason);
    // Null while the engine cannot be made.
    static DLPEngine* getInstance();

    // Action 1 is seeing the record.
    bool IsAccessAllowed(int listType, int recNum, LONG action) const;
};
