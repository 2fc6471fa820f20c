#pragma once

// How the step-up's exports take texts and hand them back: a BSTR argument becomes a host string, null as empty; a
// text handed back is a new BSTR that the caller frees with SysFreeString.

#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/windows/Com.h"
#include "src/foundation/Text.h"

inline Util::TString FromBstr(const wchar_t* text)
{
    Util::TString narrow;
    AssignTStringFromBstr(narrow, const_cast<BSTR>(text));
    return narrow;
}

// Raises, as the host's conversion does, when the text cannot be made, so that no export reports success with a text
// that it could not hand back.
inline Bstr NewBstr(const Util::TString& text)
{
    Bstr copy(Util::AllocBSTRFromString(text.c_str()));
    if (!copy)
        throw _com_error(E_OUTOFMEMORY);
    return copy;
}
