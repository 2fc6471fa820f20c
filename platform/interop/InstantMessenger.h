#pragma once

#include "platform/windows/Types.h"

#include <string>

// The managed watcher of the product's instant messenger.
class CMonitorMorvIM
{
public:
    CMonitorMorvIM();
    ~CMonitorMorvIM();
    CMonitorMorvIM(const CMonitorMorvIM&) = delete;
    CMonitorMorvIM& operator=(const CMonitorMorvIM&) = delete;

    void Monitor(ULONG value);
};

// The managed window that joins the product's identity to another.
class MorvIdentityStitchingInterop
{
public:
    static void LaunchMorvIdStitching(std::string& first, std::string& second);
};
