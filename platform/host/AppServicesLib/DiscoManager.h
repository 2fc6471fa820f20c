#pragma once

namespace DM {

// Which of the product's features may be offered, each named by its access point.
class DiscoManager
{
public:
    // Never null.
    static DiscoManager* GetInstance();

    bool IsFeatureAccessPointEnabled(const char* accessPoint);
};

} // namespace DM
