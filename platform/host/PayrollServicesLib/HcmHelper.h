#pragma once

// The host's status of the company at the 401(k) provider. Only the numbers matter to the bridge.
enum GUIDELINESTATUS : int
{
};

// What the host knows of the company's 401(k) plan, from its last exchange with the provider.
class HcmHelper
{
public:
    static bool IsGuidelineProspectCreated();
    static bool IsEmployeeInfoMissing();
    static GUIDELINESTATUS GetGuidelineStatus();
};
