#pragma once

// The in-product buttons of a transaction form's ribbon.

#include "src/foundation/Text.h"

// False, with the context emptied, for a kind of form that has no buttons.
bool GetButtonContextName(int kind, Util::TString& context);

// The buttons of the context as the "IPDDATA" document; empty when it has none or they cannot be read.
void GetIpdData(Util::TString context, Util::TString& description);
