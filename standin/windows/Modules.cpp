#include "standin/control/Modules.h"

#include "platform/windows/Errors.h"
#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"
#include "standin/control/Ledger.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>

struct ModuleHandle
{
    std::string fileName;
    std::map<std::string, FARPROC, std::less<>> functions{};
    int loads = 0;
    bool resident = false; // a part of the system that every process has loaded
};

namespace standin {
namespace {

constexpr std::string_view kEnding = ".dll";

std::string KeyOf(std::string_view fileName)
{
    std::string key(fileName.substr(fileName.find_last_of("\\/") + 1));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (key.ends_with(kEnding))
        key.resize(key.size() - kEnding.size());
    return key;
}

struct Modules
{
    HMODULE Find(const char* fileName)
    {
        const auto found = libraries.find(KeyOf(fileName ? fileName : ""));
        if (found != libraries.end())
            return &found->second;
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }

    ModuleHandle program{"Morvane.exe"};
    std::map<std::string, ModuleHandle> libraries{{"tessara", {"Tessara.dll"}},
                                                  {"kernel32", {"KERNEL32.dll", {}, 0, true}}};
    HMODULE bridge = Find("Tessara.dll");
};

// The bridge is a shared library that the program loaded, or else a part of the program.
FARPROC FindBridgeExport(const char* name)
{
    void* const library = dlopen("libTessara.so", RTLD_LAZY | RTLD_NOLOAD);
    const std::unique_ptr<void, int (*)(void*)> bridge(library ? library : dlopen(nullptr, RTLD_LAZY), dlclose);
    void* const address = dlsym(bridge.get(), name);

    // dlsym also searches the libraries that the bridge depends on.
    void* bridgeMap = nullptr;
    void* ownerMap = nullptr;
    Dl_info info;
    dlinfo(bridge.get(), RTLD_DI_LINKMAP, &bridgeMap);
    const bool own = address && dladdr1(address, &info, &ownerMap, RTLD_DL_LINKMAP) && ownerMap == bridgeMap;
    return own ? reinterpret_cast<FARPROC>(address) : nullptr;
}

FARPROC FindFunction(HMODULE library, const char* name)
{
    const auto found = library->functions.find(name);
    if (found != library->functions.end())
        return found->second;
    return library == The<Modules>().bridge ? FindBridgeExport(name) : nullptr;
}

} // namespace

void LibraryFunction::Add(std::string_view library, std::string_view name, FARPROC function)
{
    ModuleHandle& module = The<Modules>().libraries[KeyOf(library)];
    module.fileName = std::string(library).append(library.ends_with(kEnding) ? "" : kEnding);
    module.functions[std::string(name)] = function;
}

int LoadCount(std::string_view library)
{
    const HMODULE module = The<Modules>().Find(std::string(library).c_str());
    return module ? module->loads : 0;
}

} // namespace standin

using namespace standin;

HMODULE LoadLibraryA(const char* fileName)
{
    const HMODULE library = The<Modules>().Find(Fails("LoadLibraryA", fileName) ? nullptr : fileName);
    if (library)
    {
        ++library->loads;
        AccountOf("library").Lend();
    }
    return library;
}

BOOL FreeLibrary(HMODULE library)
{
    Note("FreeLibrary", library ? library->fileName.c_str() : nullptr);
    if (!library || library->loads == 0)
    {
        Complain("FreeLibrary of a library that is not loaded");
        return FALSE;
    }
    --library->loads;
    AccountOf("library").TakeBack();
    return TRUE;
}

HMODULE GetModuleHandleA(const char* fileName)
{
    Note("GetModuleHandleA", fileName);
    Modules& modules = The<Modules>();
    if (!fileName)
        return &modules.program;
    const HMODULE library = modules.Find(fileName);
    return library && (library->loads > 0 || library->resident || library == modules.bridge) ? library : nullptr;
}

FARPROC GetProcAddress(HMODULE library, const char* name)
{
    const FARPROC function = Fails("GetProcAddress", name) || !library || !name ? nullptr : FindFunction(library, name);
    if (!function)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return function;
}

DWORD GetModuleFileNameA(HMODULE library, char* path, DWORD size)
{
    if (Fails("GetModuleFileNameA") || size == 0)
        return 0;
    const std::string name =
        The<Installation>().programDirectory + (library ? library : &The<Modules>().program)->fileName;
    const std::size_t length = name.copy(path, size - 1);
    path[length] = '\0';
    return static_cast<DWORD>(length);
}
