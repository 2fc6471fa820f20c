#pragma once

#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <cstdint>
#include <unordered_map>

// Data-level permissions: which records of a list the current user may see or change.
//
// The engine is the host's; its destructor, which frees the cache, is compiled into the bridge and exported from it.
class DLPEngine
{
public:
    DLPEngine() = default;
    DLPEngine(const DLPEngine&) = delete;
    DLPEngine& operator=(const DLPEngine&) = delete;
    // Frees the cache when the engine has made one.
    TESSARA_API ~DLPEngine();

    // Whether any rule applies to the current user. The reason, when asked for, says why not.
    static bool IsDLPApplicable(LONG* reason = nullptr);
    // The same for one kind of record of a list.
    static bool ISDLPApplicableForType(int listType, int recordType, LONG* reason);
    // Null while the engine cannot be made. The engine lives as long as the process.
    static DLPEngine* getInstance();

    // Action 1 is seeing the record.
    bool IsAccessAllowed(int listType, int recNum, LONG action) const;

private:
    // The engine's answers by list type (upper half of the key) and record number; made on the first question.
    using Cache = std::unordered_map<std::uint64_t, bool>;
    mutable Cache* m_cache = nullptr;
};
