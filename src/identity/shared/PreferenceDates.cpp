#include "src/identity/shared/PreferenceDates.h"

#include "platform/host/ToolsLib/Date.h"
#include "src/foundation/Text.h"

Util::TString TodayAsPreferenceDate()
{
    const DateType32 today = GetSystemDate();
    return Formatted("%02d/%02d/%04d", today.GetMonth(), today.GetDay(), today.GetFullYear());
}
