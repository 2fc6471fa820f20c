#pragma once

// The host's in-product access links of the payments sign-up.
class CSendError
{
public:
    // The three values are the host's.
    static void IPDEnableAccessLink(short first, short second, short third);
};
