#pragma once

#include "platform/windows/Types.h"

// The identity service's step-up questions, asked through the managed layer. `paymentsRealm` tells it to judge the
// user in the company's payments realm rather than its core realm. Each answers false when it could not ask.
class CStepUpInteropHelper
{
public:
    bool isSteppedUp(BSTR userId, BSTR other, bool paymentsRealm, ULONG level, ULONG& status);
    // A status of 27 means that the count is of verified phones.
    bool getRegisteredPhoneCount(BSTR userId, BSTR other, bool paymentsRealm, unsigned short& count, ULONG& status);

    bool isTicketSteppedUpForUser(BSTR userId, BSTR other, bool paymentsRealm, BSTR ticket, BSTR authId, ULONG& status);
    bool revokeTicketForUser(BSTR userId, BSTR other, bool paymentsRealm, BSTR ticket, BSTR authId, ULONG& status);
};

// A phone status meaning that the registered phones are verified.
inline constexpr ULONG kVerifiedPhones = 27;
