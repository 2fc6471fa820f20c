#include "platform/host/ObjectBroker/HostObjectBroker.h"

#include "platform/windows/ComClasses.h"
#include "standin/control/Calls.h"
#include "standin/control/ComObject.h"

namespace standin {
namespace {

struct NamedObjects
{
    std::map<std::wstring, ComFactory> factories;
};

class Broker : public ComObject<HostObjectBroker>
{
    HRESULT GetNamedObject(BSTR name, IUnknown** object) override
    {
        *object = nullptr;
        if (Fails("HostObjectBroker::GetNamedObject", name) || !name)
            return E_FAIL;
        const auto& factories = The<NamedObjects>().factories;
        if (const auto found = factories.find(name); found != factories.end())
            *object = found->second();
        return *object ? S_OK : S_FALSE;
    }
};

const ComClass kBroker(HostObjectBroker::kClassId, [] { return new Broker; });

} // namespace

NamedObject::NamedObject(const GUID& name, ComFactory factory)
{
    The<NamedObjects>().factories[BracedText(name)] = std::move(factory);
}

NamedObject::NamedObject(const wchar_t* name, ComFactory factory)
{
    The<NamedObjects>().factories[name] = std::move(factory);
}

} // namespace standin
