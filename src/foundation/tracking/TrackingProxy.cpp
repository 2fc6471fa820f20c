/*
 * Creates the tracking library's interface object on first use and keeps it for later calls. The
 * constructor only stores the key and the argument packet; GetInterface passes both to
 * CreateInterface, which gets a factory for the key and library file and lets it build the object.
 */
#include "src/foundation/tracking/TrackingProxy.h"

#include <stdexcept>

namespace {

const Util::TString kTrackingKey(Tracking_FunctionsInterface::kFactoryKey);

// The host's handlers for a proxy's failure catch a pointer.
[[noreturn]] void ThrowProxyFailure(const char* text)
{
    // The exception is on the heap, so whoever catches the pointer must delete it.
    throw static_cast<std::exception*>(new std::runtime_error(text));
}

} // namespace

Tracking_Functions::Tracking_Functions()
{
    m_proxy.key = kTrackingKey;
    m_proxy.arguments = std::make_unique<Util::ArgumentPacket0P<void>>();
}

Tracking_FunctionsInterface& Tracking_Functions::GetInterface()
{
    if (!m_proxy.object)
    {
        if (!m_proxy.arguments)
            ThrowProxyFailure("Tracking_FunctionsInterface -- Invalid Initialization Argument Packet");
        // Assigned only when CreateInterface returns, so after a throw the object is still null
        // and the next call starts over.
        m_proxy.object = CreateInterface(m_proxy.key, *m_proxy.arguments);
    }
    return *m_proxy.object;
}

std::unique_ptr<Tracking_FunctionsInterface> Tracking_Functions::CreateInterface(const Util::TString& key,
                                                                                 const Util::ArgumentPacket& arguments)
{
    Util::Factory* factory = Util::FactoryRegistrar::GetFactory(key, Util::TString(kLibraryFile));
    if (!factory)
        ThrowProxyFailure("Tracking_FunctionsInterface -- Internal Factory Error");
    // Owned from here on, so the caller receives ownership with the return.
    std::unique_ptr<Tracking_FunctionsInterface> object(
        static_cast<Tracking_FunctionsInterface*>(factory->Create(arguments)));
    if (!object)
        ThrowProxyFailure("Tracking_FunctionsInterface -- Invalid output from client Factory method");
    return object;
}

Tracking_Functions& GetTrackingProxy()
{
    static Tracking_Functions proxy;
    return proxy;
}
