#pragma once

#include "src/foundation/Text.h"

#include <optional>

struct KeyValuePair
{
    Bstr key;
    Bstr value;
    // Made when the value is first asked for.
    mutable std::optional<std::string> narrowValue{};
};

using KeyValueList = std::vector<KeyValuePair>;

// Replaces the list with the attributes of the root element, in document order and without their prefixes.
// False when the text is null or does not load, and after a COM error, which leaves the pairs read until then.
bool ParseKeyValueXml(KeyValueList& list, BSTR xml);

// The value of the first pair with that key, or null. The text belongs to the pair.
const char* FindBstrKeyedEntry(const KeyValueList& list, const char* key, bool ignoreCase);
