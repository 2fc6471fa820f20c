#include "platform/interop/StepUp.h"

#include "platform/windows/CodePage.h"

#include "standin/control/Calls.h"
#include "standin/control/Identity.h"

using namespace standin;

namespace {

std::string NarrowText(BSTR text)
{
    return text ? AnsiFromWide(text) : std::string();
}

bool IsSignedInUser(BSTR userId)
{
    const auto& identity = The<Identity>();
    return !identity.iamUserId.empty() && NarrowText(userId) == identity.iamUserId;
}

} // namespace

bool CStepUpInteropHelper::isSteppedUp(BSTR userId, BSTR other, bool paymentsRealm, ULONG level, ULONG& status)
{
    const Reply reply = Ask("CStepUpInteropHelper::isSteppedUp", userId, other, paymentsRealm, level);
    const auto& identity = The<Identity>();
    status = 0;
    return reply.Or(IsSignedInUser(userId) && identity.steppedUp && identity.steppedUpLevel >= level);
}

bool CStepUpInteropHelper::getRegisteredPhoneCount(BSTR userId, BSTR other, bool paymentsRealm, unsigned short& count,
                                                   ULONG& status)
{
    const Reply reply = Ask("CStepUpInteropHelper::getRegisteredPhoneCount", userId, other, paymentsRealm);
    if (reply.Failed() || !IsSignedInUser(userId))
        return false;
    const auto& identity = The<Identity>();
    count = identity.phoneCount;
    status = identity.phoneStatus;
    return true;
}

bool CStepUpInteropHelper::isTicketSteppedUpForUser(BSTR userId, BSTR other, bool paymentsRealm, BSTR ticket,
                                                    BSTR authId, ULONG& status)
{
    const Reply reply =
        Ask("CStepUpInteropHelper::isTicketSteppedUpForUser", userId, other, paymentsRealm, ticket, authId);
    const auto& tickets = The<Identity>().liveTickets;
    const auto found = tickets.find(NarrowText(ticket));
    const bool live = IsSignedInUser(userId) && found != tickets.end() && found->second == NarrowText(authId);
    status = live ? 0 : 401;
    return reply.Or(live);
}

bool CStepUpInteropHelper::revokeTicketForUser(BSTR userId, BSTR other, bool paymentsRealm, BSTR ticket, BSTR authId,
                                               ULONG& status)
{
    const Reply reply = Ask("CStepUpInteropHelper::revokeTicketForUser", userId, other, paymentsRealm, ticket, authId);
    auto& tickets = The<Identity>().liveTickets;
    const auto found = tickets.find(NarrowText(ticket));
    const bool owned = IsSignedInUser(userId) && found != tickets.end() && found->second == NarrowText(authId);
    status = owned ? 0 : 404;
    if (reply.Failed() || !owned)
        return false;
    tickets.erase(found);
    return true;
}
