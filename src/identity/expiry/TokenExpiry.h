#pragma once

// Token expiry as the host's message database declares it, for the core identity or, with `payments`, the payments
// one. Every reader asks the database afresh. Each object is made on first use and lasts as long as the library,
// which frees it when it is unloaded.

#include <string>

class TokenExpiryViaOCD
{
public:
    static TokenExpiryViaOCD* GetInstance();

    virtual ~TokenExpiryViaOCD() = default;

    // The hard expiry is switched off. False when that cannot be told.
    bool GetHardExpiryKillSwitchFlag(bool payments);
    // The hard-expiry version in force, whether acknowledged or not; empty for none, or when it cannot be told.
    std::string GetHardExpiry(bool payments);
    // Whether a hard expiry applies that has not been acknowledged. An expiry found sets the version and the expiry
    // type, which keep their values through later checks that find none; a database failure empties the version.
    // Failures other than the database's pass to the caller.
    bool IsTokenExpired(bool payments);

    bool expired = false;
    std::string version;
    // 0 until a hard expiry is found, then 2.
    unsigned int expiryType = 0;

private:
    TokenExpiryViaOCD() = default;
};

class OCDToUseECRAPIOrNot
{
public:
    static OCDToUseECRAPIOrNot* GetInstance();

    virtual ~OCDToUseECRAPIOrNot() = default;

    // False only when the database forbids it.
    bool GetOcdValueForECRApi();

private:
    OCDToUseECRAPIOrNot() = default;
};

class OCDForTokenAlertTimeFrame
{
public:
    static OCDForTokenAlertTimeFrame* GetInstance();

    virtual ~OCDForTokenAlertTimeFrame() = default;

    // How many days ahead to warn of an expiry; 0 for none, or when the database fails. Other failures pass to the
    // caller.
    int GetNumberOfDays(bool payments);

private:
    OCDForTokenAlertTimeFrame() = default;
};
