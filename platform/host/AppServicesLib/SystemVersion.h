#pragma once

struct CMorvSysVersion
{
    int majorVersion = 0;
    int release = 0;
};

// Of the running product. False, with `version` left as it was, when the host cannot tell.
bool GetCurrentSystemVersion(CMorvSysVersion& version);
