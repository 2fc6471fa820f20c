/*
 * Registers the DLL as an MFC extension module when a process loads it and ends that registration
 * on unload. If joining fails, DllMain returns FALSE and the load fails.
 */
#include "platform/windows/ExtensionModule.h"
#include "tessara/foundation.h"

namespace {

AFX_EXTENSION_MODULE extension;

bool JoinFramework(HINSTANCE instance)
{
    if (!AfxInitExtensionModule(extension, instance))
        return false;
    new CDynLinkLibrary(extension); // the host's resource chain owns it
    AfxRestoreModuleState();
    return true;
}

} // namespace

BOOL DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
        return JoinFramework(instance);
    if (reason == DLL_PROCESS_DETACH)
        AfxTermExtensionModule(extension);
    return TRUE;
}
