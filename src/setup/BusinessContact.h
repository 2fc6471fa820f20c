#pragma once

#include "platform/windows/Types.h"

// Applies the business-contact XML to the open company's preferences. The text's first character is not part of the
// document, whose second top-level node (after the XML declaration) must be the "BusinessContact" element. Below 0,
// with nothing written, for a null or empty text, one that does not load, one without that element, or an attribute
// that cannot be read. Runs inside the caller's data transaction.
HRESULT ParseAndSetPrefs(const char* text);
