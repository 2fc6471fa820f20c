#pragma once

#include "platform/windows/ExtensionModule.h"

#include <memory>
#include <string>
#include <vector>

namespace standin {

// A shared library, loaded as the platform's loader does it: its globals are built and then its entry point is told;
// at the end the entry point is told again before the globals go.
class LoadedLibrary
{
public:
    // Throws std::runtime_error when the file cannot be loaded or its entry point refuses.
    explicit LoadedLibrary(const std::string& path);
    ~LoadedLibrary();

    // Throws std::runtime_error when there is no such export.
    template <class Signature>
    Signature* Export(const char* name) const
    {
        return reinterpret_cast<Signature*>(Find(name));
    }

private:
    void* Find(const char* name) const;
    BOOL CallEntryPoint(DWORD reason) const;

    std::unique_ptr<void, int (*)(void*)> m_handle;
};

// An export of the loaded library by its name, with the type that the library's header declares:
// EXPORTED(library, DeleteString)(text).
#define EXPORTED(library, name) (library).Export<decltype(name)>(#name)

struct Framework
{
    std::vector<std::unique_ptr<CDynLinkLibrary>> resourceChain;
    HMODULE activeModule = nullptr;           // null while the application's own state is in force
    AFX_MODULE_STATE* stateInForce = nullptr; // null for the application's own, else a library's own
};

// Whose framework state is in force: "Tessara.dll" while the bridge's own is, else the application's "Morvane.exe".
std::string StateInForce();

} // namespace standin
