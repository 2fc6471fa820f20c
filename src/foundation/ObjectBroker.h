#pragma once

#include "platform/host/ObjectBroker/HostObjectBroker.h"
#include "src/foundation/ComPtr.h"

// A connection to the host's object broker. Every failure is a _com_error.
class ObjectBroker
{
public:
    ObjectBroker();

    // Never null: an object that is missing or lacks the interface raises E_POINTER. The interface's kObjectName is
    // its name with the broker: a GUID, which is named by its braced text, or a text as it stands.
    template <class Interface>
    ComPtr<Interface> Get() const
    {
        return ComPtr<Interface>(static_cast<Interface*>(Get(Interface::kObjectName, Interface::kId)));
    }

private:
    void* Get(const GUID& name, const IID& interfaceId) const;
    void* Get(const wchar_t* name, const IID& interfaceId) const;

    ComPtr<HostObjectBroker> m_broker;
};
