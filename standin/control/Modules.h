#pragma once

// The libraries behind LoadLibraryA. "Tessara.dll" is always there and answers with the bridge's own exports.
// Loads stand in the ledger's account "library".

#include "platform/windows/Modules.h"

#include <string>
#include <string_view>

namespace standin {

// Defined at namespace scope beside the function; the library exists from then on:
//
//     const standin::LibraryFunction kRelease("HomeDashboardLib", "ReleaseController", ReleaseController);
class LibraryFunction
{
public:
    template <class Signature>
    LibraryFunction(std::string_view library, std::string_view name, Signature* function)
    {
        Add(library, name, reinterpret_cast<FARPROC>(function));
    }

private:
    static void Add(std::string_view library, std::string_view name, FARPROC function);
};

// The loads that have not been freed.
int LoadCount(std::string_view library);

} // namespace standin
