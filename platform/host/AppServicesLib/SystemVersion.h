#pragma once

struct CMorvSysVersion
{
    int majorVersion = 0;
    int release = 0; // the release of the version, such as 5 of R5
    int minorVersion = 0;
    int releaseLevel = 0; // the host's code for a beta, a preview or a final release
};

// Of the running product. False, with `version` left as it was, when the host cannot tell.
bool GetCurrentSystemVersion(CMorvSysVersion& version);
