#pragma once

// How a library joins the framework of the application that loads it.

#include "platform/windows/Types.h"

// Why the loader calls a library's entry point.
inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;

struct AFX_EXTENSION_MODULE
{
    BOOL initialized = FALSE;
    HMODULE module = nullptr;
};

// Switches to the module's own framework state. FALSE when the framework cannot be initialised for it.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& extension, HMODULE module);
// Switches back to the application's.
void AfxRestoreModuleState();
// Deletes the module's links in the resource chain. Does nothing for a module that was not initialised.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& extension);

// A module's framework state: whose resources the framework's calls find while it is in force.
struct AFX_MODULE_STATE;
// This library's own framework state, whichever module called into it.
AFX_MODULE_STATE* AfxGetStaticModuleState();

// Puts a framework state in force for as long as it lives, and the one that was in force before back after it.
class AFX_MAINTAIN_STATE2
{
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_previous;
};

// A link in the application's resource chain. It must be made with new, and belongs to the chain.
class CDynLinkLibrary
{
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& extension);

    HMODULE Module() const { return m_module; }

private:
    HMODULE m_module;
};
