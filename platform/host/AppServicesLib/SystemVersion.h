#pragma once

#include <cstddef>

// The host's record of a product version, its 32-bit fields in the host's order: the host's callers read the major
// version as the second field and the release as the fourth.
struct CMorvSysVersion
{
    int minorVersion = 0;
    int majorVersion = 0;
    int releaseLevel = 0; // the host's code for a beta, a preview or a final release
    int release = 0;      // the release of the version, such as 5 of R5
};

static_assert(offsetof(CMorvSysVersion, majorVersion) == 4 && offsetof(CMorvSysVersion, release) == 12);

// Of the running product. False, with `version` left as it was, when the host cannot tell.
bool GetCurrentSystemVersion(CMorvSysVersion& version);
