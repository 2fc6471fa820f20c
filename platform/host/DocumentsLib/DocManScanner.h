#pragma once

// The host's scanning window.
class DocManScanner
{
public:
    static void Display(bool fromDocCenter, bool toOnline);
};
