/*
 * Connects to the host's in-process broker on construction and fetches named objects from it. A
 * GUID name is turned into text and takes the same path as a text name.
 */
#include "src/foundation/ObjectBroker.h"

#include "platform/windows/ComClasses.h"
#include "src/foundation/ComCall.h"

ObjectBroker::ObjectBroker()
{
    void* broker = nullptr;
    ThrowIfFailed(
        CoCreateInstance(HostObjectBroker::kClassId, nullptr, CLSCTX_INPROC_SERVER, HostObjectBroker::kId, &broker));
    m_broker.Reset(static_cast<HostObjectBroker*>(broker));
}

void* ObjectBroker::Get(const GUID& name, const IID& interfaceId) const
{
    return Get(BracedText(name).c_str(), interfaceId);
}

void* ObjectBroker::Get(const wchar_t* name, const IID& interfaceId) const
{
    const Bstr nameText = ToBstr(AnsiFromWide(name));
    const auto object = Fetch(m_broker, &HostObjectBroker::GetNamedObject, nameText.Get());
    void* found = nullptr;
    const HRESULT result = object ? object->QueryInterface(interfaceId, &found) : E_NOINTERFACE;
    // A missing object and a missing interface both arrive here as E_NOINTERFACE and leave as
    // E_POINTER; other failures keep their code.
    ThrowIfFailed(result == E_NOINTERFACE ? E_POINTER : result);
    // Carries the reference that QueryInterface added, so it outlives `object`.
    return found;
}
