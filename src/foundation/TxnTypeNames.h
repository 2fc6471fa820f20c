#pragma once

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/TString.h"

// The type behind a word by which the windows name a sales transaction, such as "Sales Order". Case counts.
// Any other text gives TViewType::None.
TViewType TxnTypeNameToViewType(const Util::TString& word);
