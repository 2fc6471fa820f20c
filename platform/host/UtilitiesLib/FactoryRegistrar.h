#pragma once

// Objects that live in libraries of their own are made through factories, found by a key.

#include "platform/host/UtilitiesLib/TString.h"

#include <memory>

namespace Util {

class ArgumentPacket
{
public:
    virtual ~ArgumentPacket() = default;
};

template <class>
class ArgumentPacket0P : public ArgumentPacket
{
};

class Factory
{
public:
    virtual ~Factory() = default;

    // A new object of the interface that the factory's key stands for, which the caller deletes; or null.
    virtual void* Create(const ArgumentPacket& arguments) = 0;
};

class FactoryRegistrar
{
public:
    // Loads the library if need be. The factory stays the registrar's; null when the key has none.
    static Factory* GetFactory(const TString& key, const TString& libraryFile);
};

// What it takes to make an object later.
template <class Interface>
struct BasicDeferredFactory
{
    TString key;
    std::unique_ptr<ArgumentPacket> arguments;
};

// The same, with the object once it has been made.
template <class Interface, template <class> class DeferredFactory>
struct BasicProxyWithDeferredFactory : DeferredFactory<Interface>
{
    std::unique_ptr<Interface> object;
};

} // namespace Util
