/*
 * Uses a static variable's address as a non-null, unchanging instance handle.
 */
#include "platform/host/TimeActivityLib/Resources.h"

HINSTANCE GetTEJInstance()
{
    static int module = 0;
    return reinterpret_cast<HINSTANCE>(&module);
}
