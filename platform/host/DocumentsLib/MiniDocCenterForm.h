#pragma once

// The inbox, opened over the attach dialog. Returns when it has closed.
class MiniDocCenterForm
{
public:
    static void Display();
};
