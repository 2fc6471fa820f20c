#pragma once

// How the payment centre fills the host's reminder templates.
//
// A field is its word with one delimiter character on either side, "[Company-Name]"; only its first occurrence is
// handled, and the word is found whatever its case. The field and both delimiters give way to the value (or, at the
// end of the text, the character before the word and the word do). A word that starts the text is left as it is. A
// "Name-First" followed by "-Last" belongs to the longer field "Name-First-Last" and is passed over.

#include "platform/host/UtilitiesLib/TString.h"

#include <functional>

// `value` is asked for only when the field is there; an empty value takes the field out.
void FillField(Util::TString& text, const char* word, const std::function<Util::TString()>& value);
