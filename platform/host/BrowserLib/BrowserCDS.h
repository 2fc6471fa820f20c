#pragma once

// The command data source of the host's embedded browser: the commands that its pages may run.
class BrowserCDS
{
public:
    // Null while the browser has none.
    static BrowserCDS* GetInstance();

    // Adds the commands that the text names, when they are not there already. True when it took them.
    bool MaybeExtendBrowserCDSCommands(const char* commands);
};
