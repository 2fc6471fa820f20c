#include "platform/host/ListsLib/Instance.h"

#include "standin/control/Host.h"

namespace {

struct ListsModule
{
};

} // namespace

HINSTANCE GetMorvListsInstance()
{
    return reinterpret_cast<HINSTANCE>(&standin::The<ListsModule>());
}
