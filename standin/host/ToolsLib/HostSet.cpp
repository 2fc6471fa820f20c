/*
 * Keeps a set as one run of bytes in which elements of a fixed size follow one another in the
 * order they were added, duplicates included. Count and position are worked out from the byte
 * length.
 */
#include "platform/host/ToolsLib/HostSet.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"

#include <cstring>
#include <vector>

struct SetTag
{
    std::size_t elementSize;
    std::vector<std::byte> bytes;
    standin::Loan loan{"host set"};
};

SetTag* SetCreate(int elementSize, int)
{
    // Refusing sizes of zero or less keeps SetCount from dividing by zero.
    if (standin::Fails("SetCreate", elementSize) || elementSize <= 0)
        return nullptr;
    return new SetTag{static_cast<std::size_t>(elementSize), {}};
}

HRESULT SetAddElem(SetTag* set, const void* element)
{
    if (!set || standin::Fails("SetAddElem"))
        return E_FAIL;
    const auto* bytes = static_cast<const std::byte*>(element);
    set->bytes.insert(set->bytes.end(), bytes, bytes + set->elementSize);
    return S_OK;
}

int SetCount(const SetTag* set)
{
    return set ? static_cast<int>(set->bytes.size() / set->elementSize) : 0;
}

// The pointer leads into the set's own storage, so a later SetAddElem can leave it dangling.
const void* SetElemAt(const SetTag* set, int index)
{
    return index >= 0 && index < SetCount(set) ? set->bytes.data() + static_cast<std::size_t>(index) * set->elementSize
                                               : nullptr;
}

void SetDestroy(SetTag* set)
{
    delete set;
}
