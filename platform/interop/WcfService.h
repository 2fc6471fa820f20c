#pragma once

// The managed service through which warehouse devices reach the company.
class CMorvWCFService
{
public:
    static bool InitWCFServer();
    static void StopWCFServer();
};
