#pragma once

// The strip across the top of the host's main window, with its reminders count.
class CMorvPersistentHeader
{
public:
    // The host's one header.
    static CMorvPersistentHeader* GetInstance();

    void UpdateCount(int count);
};
