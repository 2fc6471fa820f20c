#include "platform/host/BrowserLib/BrowserCDS.h"

#include "standin/control/Calls.h"

using namespace standin;

BrowserCDS* BrowserCDS::GetInstance()
{
    static BrowserCDS source;
    return Record("BrowserCDS::GetInstance").Or(&source);
}

bool BrowserCDS::MaybeExtendBrowserCDSCommands(const char* commands)
{
    return Record("BrowserCDS::MaybeExtendBrowserCDSCommands", commands).Or(true);
}
