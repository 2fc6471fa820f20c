#pragma once

#include "platform/host/ListsLib/CUnit.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <utility>
#include <vector>

class CAbstractEdListElement;

// The arguments of a command, as plain texts in the order in which they were put.
// Keys ignore case; putting one again replaces its value.
class CArguments
{
public:
    using Entry = std::pair<Util::TString, Util::TString>;

    CArguments() = default;
    // The percent-encoded key=value pieces of the text, joined by "&".
    explicit CArguments(const Util::TString& text);

    // One percent-encoded piece, key=value. A piece without "=" is a key with an empty value.
    void PutArgString(const Util::TString& piece);

    void PutString(const Util::TString& key, const Util::TString& value);
    void PutBool(const Util::TString& key, bool value); // "true" or "false"
    void PutShort(const Util::TString& key, short value);
    void PutInt(const Util::TString& key, int value);
    void PutLong(const Util::TString& key, LONG value);
    void PutEdListElem(const Util::TString& key, const CAbstractEdListElement& element); // its record number
    void PutEdListElem(const Util::TString& key, const CUnit& unit);                     // its record number
    void PutDate(const Util::TString& key, const DateType32& date); // 2024-03-15; the null date is the empty text

    // False, with the value untouched, when the key is absent.
    bool GetString(const Util::TString& key, Util::TString& value) const;

    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
