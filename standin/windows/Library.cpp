#include "standin/control/Library.h"

#include "standin/control/Calls.h"

#include <dlfcn.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

using namespace standin;

namespace {

void* Open(const std::string& path)
{
#ifdef __SANITIZE_ADDRESS__
    // A library's first global string makes its shared empty block, which is meant to outlive it.
    const __lsan::ScopedDisabler notLeaks;
#endif
    return dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
}

} // namespace

LoadedLibrary::LoadedLibrary(const std::string& path) : m_handle(Open(path), dlclose)
{
    if (!m_handle)
        throw std::runtime_error(dlerror());
    if (!CallEntryPoint(DLL_PROCESS_ATTACH))
    {
        CallEntryPoint(DLL_PROCESS_DETACH);
        throw std::runtime_error(path + ": the library could not be initialised");
    }
}

LoadedLibrary::~LoadedLibrary()
{
    CallEntryPoint(DLL_PROCESS_DETACH);
}

void* LoadedLibrary::Find(const char* name) const
{
    if (void* address = dlsym(m_handle.get(), name))
        return address;
    throw std::runtime_error(std::string("the library does not export ") + name);
}

BOOL LoadedLibrary::CallEntryPoint(DWORD reason) const
{
    return Export<BOOL(HINSTANCE, DWORD, void*)>("DllMain")(static_cast<HINSTANCE>(m_handle.get()), reason, nullptr);
}

// The stand-in's program loads one library that joins the framework: the bridge.
struct AFX_MODULE_STATE
{
    const char* library;
};

std::string standin::StateInForce()
{
    const AFX_MODULE_STATE* state = The<Framework>().stateInForce;
    return state ? state->library : "Morvane.exe";
}

AFX_MODULE_STATE* AfxGetStaticModuleState()
{
    static AFX_MODULE_STATE bridge{"Tessara.dll"};
    return &bridge;
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state)
    : m_previous(std::exchange(The<Framework>().stateInForce, state))
{
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2()
{
    The<Framework>().stateInForce = m_previous;
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& extension, HMODULE module)
{
    if (Fails("AfxInitExtensionModule", module))
        return FALSE;
    extension = {TRUE, module};
    The<Framework>().activeModule = module;
    The<Framework>().stateInForce = AfxGetStaticModuleState();
    return TRUE;
}

void AfxRestoreModuleState()
{
    Note("AfxRestoreModuleState");
    The<Framework>().activeModule = nullptr;
    The<Framework>().stateInForce = nullptr;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& extension)
{
    Note("AfxTermExtensionModule", extension.module);
    if (std::exchange(extension.initialized, FALSE))
        std::erase_if(The<Framework>().resourceChain,
                      [&](const auto& link) { return link->Module() == extension.module; });
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& extension) : m_module(extension.module)
{
    Note("CDynLinkLibrary::CDynLinkLibrary", m_module);
    The<Framework>().resourceChain.emplace_back(this);
}
