#pragma once

// The host's policy for trying offers out on some users before others.
class XSellTestPolicy
{
public:
    // The number that puts this user in a test group.
    static int GetUserNumber();
};
