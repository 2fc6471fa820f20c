#include "platform/windows/ComClasses.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Calls.h"
#include "standin/control/ComObject.h"

namespace standin {
namespace {

struct ComClasses
{
    std::map<std::wstring, ComFactory> factories;
};

} // namespace

ComClass::ComClass(const CLSID& classId, ComFactory factory)
{
    The<ComClasses>().factories[BracedText(classId)] = std::move(factory);
}

HRESULT HandOut(std::wstring_view text, BSTR* out)
{
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace standin

HRESULT CoCreateInstance(const CLSID& classId, IUnknown*, DWORD context, const IID& interfaceId, void** object)
{
    *object = nullptr;
    const auto& factories = standin::The<standin::ComClasses>().factories;
    const auto found = factories.find(BracedText(classId));
    if (standin::Fails("CoCreateInstance", context) || found == factories.end())
        return REGDB_E_CLASSNOTREG;
    IUnknown* const made = found->second();
    if (!made)
        return E_FAIL;
    const HRESULT result = made->QueryInterface(interfaceId, object);
    made->Release();
    return result;
}
