#pragma once

// An elevated ticket with the user it belongs to. Whether it is still good is the identity service's judgement; the
// ticket itself is never logged or tracked.

#include "platform/host/UtilitiesLib/TString.h"

class ElevatedSession
{
public:
    ElevatedSession(const Util::TString& elevatedTicket, const Util::TString& iamUserId, const Util::TString& authId,
                    bool oneTimeTicket);

    // False also when the service could not be asked.
    bool isTicketSteppedUpForUser(bool usePaymentsRealm) const;
    // On success the session forgets its ticket; a refusal leaves it as it was.
    bool revokeTicketForUser(bool usePaymentsRealm);

    Util::TString elevatedTicket;
    Util::TString iamUserId;
    Util::TString authId;
    bool oneTimeTicket;
};
