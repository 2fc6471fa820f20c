#pragma once

#include "platform/windows/Modules.h"
#include "src/foundation/Owner.h"

// One load of a library: Library library(LoadLibraryA(name)).
using Library = Owner<HMODULE, FreeLibrary>;

// Null when the library did not load or lacks the function.
template <class Signature>
Signature* FindFunction(HMODULE library, const char* name)
{
    return library ? reinterpret_cast<Signature*>(GetProcAddress(library, name)) : nullptr;
}
