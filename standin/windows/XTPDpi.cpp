/*
 * Hands out the address of the CXTPDpi that standin::The supplies.
 */
#include "platform/windows/XTPDpi.h"

#include "standin/control/Host.h"

CXTPDpi* XTPDpiHelper()
{
    return &standin::The<CXTPDpi>();
}
