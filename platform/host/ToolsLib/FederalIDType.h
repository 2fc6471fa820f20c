#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The host's federal employer id, as the user typed it: nine digits, usually written "12-3456789".
class FederalIDType
{
public:
    // A null text is an empty id.
    explicit FederalIDType(const char* text);

    // With `complete`, an empty id is not valid; without it, an empty id is one not given yet and passes.
    virtual bool IsValid(bool complete) const;
    // As the host shows it: nine digits as "12-3456789"; any other text as it stands.
    virtual Util::TString DisplayForm() const;
    virtual ~FederalIDType();

    const Util::TString& Text() const { return m_text; }

private:
    Util::TString m_text;
};
