/*
 * Journals the access-link call with its three arguments, nothing more.
 */
#include "platform/host/FeatureServicesLib/SendError.h"

#include "standin/control/Calls.h"

void CSendError::IPDEnableAccessLink(short first, short second, short third)
{
    standin::Record("CSendError::IPDEnableAccessLink", first, second, third);
}
