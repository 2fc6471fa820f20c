#include "platform/host/FormsLib/PickList.h"

#include "platform/host/ListsLib/Instance.h"
#include "platform/host/UtilitiesLib/Memory.h"
#include "standin/control/Calls.h"
#include "standin/control/PickLists.h"

#include <algorithm>
#include <cstring>

PickListRecord* PickListIDLoadResource(HINSTANCE module, int id)
{
    if (standin::Fails("PickListIDLoadResource", id) || module != GetMorvListsInstance())
        return nullptr;
    const auto& lists = standin::The<standin::PickLists>().lists;
    const auto found = lists.find(id);
    if (found == lists.end())
        return nullptr;
    const auto& entries = found->second;
    void* block = Util::GetMemoryManager().Allocate(sizeof(PickListRecord) + entries.size() * sizeof(PickListEntry));
    auto* record = static_cast<PickListRecord*>(block);
    record->count = static_cast<std::int32_t>(entries.size());
    record->entries = reinterpret_cast<PickListEntry*>(record + 1);
    for (std::size_t at = 0; at < entries.size(); ++at)
    {
        PickListEntry& entry = record->entries[at];
        entry.id = entries[at].first;
        std::memset(entry.text, 0, sizeof entry.text);
        entries[at].second.copy(entry.text, std::min(entries[at].second.size(), PickListEntry::kTextSize - 1));
    }
    return record;
}
