// The prompts of a company file open for reading only, or shared by several users.

#include "platform/interop/ReadOnlyMode.h"
#include "src/foundation/Guard.h"
#include "tessara/customers.h"

TESSARA_EXPORT int ShowReadOnlyViewMessageBridge(const char* text, int value1, int value2, bool flag1, bool flag2,
                                                 bool flag3, bool flag4, bool flag5)
{
    // A caught exception answers 1, which a caller cannot tell from a 1 that the prompt itself
    // returned.
    return Guarded(
        1, [] { LogError("Exception occurred in ShowReadOnlyViewMessageBridge::%s", "ShowReadOnlyViewMessageBridge"); },
        [&] {
            // The interop object lives for this one call, so nothing carries over from one prompt
            // to the next.
            return ReadOnlyModeInterop().ShowReadOnlyViewMessage(text, value1, value2, flag1, flag2, flag3, flag4,
                                                                 flag5);
        });
}

TESSARA_EXPORT bool SwitchSingleUserModeConfirmationBridge()
{
    // A failure answers false, the same as a prompt that returned false, so the caller does not go
    // on as if the switch had been confirmed.
    return Guarded(
        false,
        [] {
            LogError("Exception occurred in SwitchSingleUserModeConfirmationBridge::%s",
                     "SwitchSingleUserModeConfirmationBridge");
        },
        [] { return ReadOnlyModeInterop().SwitchSingleUserModeConfirmation(); });
}
