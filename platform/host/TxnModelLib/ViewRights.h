#pragma once

#include "platform/host/SettingsLib/Permissions.h"
#include "platform/host/TxnModelLib/ViewType.h"

// The feature whose rights govern transactions of the type.
ProgramFeature TViewToFeature(TViewType type);
