/*
 * Records that an error dialog was asked for, without showing one.
 */
#include "platform/host/FeatureServicesLib/EmailErrorDialogs.h"

#include "standin/control/Calls.h"

void ShowErrorDialog()
{
    standin::Record("ShowErrorDialog");
}

void ShowMorvEmailErrorDialog()
{
    standin::Record("ShowMorvEmailErrorDialog");
}
