#pragma once

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <vector>

// The user's web-mail sender addresses, kept in the company file's preferences.
class CWebMailDBData
{
public:
    Util::Status LoadRegMailsFromDBPref();
    Util::Status LoadDefaultMailFromDBPref();

    int GetNumMailIds() const;
    // Empty beyond the last.
    Util::TString GetFullMailIdAtPos(int position) const;
    Util::TString GetDefaultId() const { return m_default; }

private:
    std::vector<Util::TString> m_ids;
    Util::TString m_default;
};
