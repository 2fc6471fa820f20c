#pragma once

// The host's store of what the pro-active alerts have found.
class MorvProActiveCDS
{
public:
    // Never null.
    static MorvProActiveCDS* GetInstance();

    void RefreshMorvProActiveCDS(bool flag);
};
