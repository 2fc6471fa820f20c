#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The host's social-security number, as the user typed it: nine digits, usually written "123-45-6789".
class SSNType
{
public:
    // A null text is an empty number.
    explicit SSNType(const char* text);

    // As the host shows it: nine digits as "123-45-6789"; any other text as it stands.
    virtual Util::TString DisplayForm() const;
    virtual ~SSNType();

    const Util::TString& Text() const { return m_text; }

private:
    Util::TString m_text;
};
