#include "src/identity/stepup/ElevatedSession.h"

#include "platform/interop/StepUp.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"

namespace {

using TicketQuestion = bool (CStepUpInteropHelper::*)(BSTR, BSTR, bool, BSTR, BSTR, ULONG&);

bool AskAboutTicket(TicketQuestion question, const ElevatedSession& session, bool usePaymentsRealm, ULONG& status)
{
    const Bstr userId = ToBstr(session.iamUserId);
    const Bstr ticket = ToBstr(session.elevatedTicket);
    const Bstr authId = ToBstr(session.authId);
    CStepUpInteropHelper helper;
    return (helper.*question)(userId.Get(), nullptr, usePaymentsRealm, ticket.Get(), authId.Get(), status);
}

} // namespace

ElevatedSession::ElevatedSession(const Util::TString& elevatedTicket, const Util::TString& iamUserId,
                                 const Util::TString& authId, bool oneTimeTicket)
    : elevatedTicket(elevatedTicket), iamUserId(iamUserId), authId(authId), oneTimeTicket(oneTimeTicket)
{
}

bool ElevatedSession::isTicketSteppedUpForUser(bool usePaymentsRealm) const
{
    LogInfo("StepUp: Entered isTicketSteppedUpForUser");
    return Guarded(
        false, [] { LogError("StepUp: isTicketSteppedUpForUser Failed "); },
        [&] {
            ULONG status = 0;
            const bool steppedUp =
                AskAboutTicket(&CStepUpInteropHelper::isTicketSteppedUpForUser, *this, usePaymentsRealm, status);
            if (steppedUp)
                LogInfo("isTicketSteppedUpForUser returned true. Ticket is stepped up");
            else
                LogInfo("isTicketSteppedUpForUser returned false. Detail Status Code = %d", status);
            return steppedUp;
        });
}

bool ElevatedSession::revokeTicketForUser(bool usePaymentsRealm)
{
    LogInfo("StepUp: Entered revokeTicketForUser");
    return Guarded(
        false, [] { LogError("StepUp: revokeTicketForUser Failed "); },
        [&] {
            ULONG status = 0;
            const bool revoked =
                AskAboutTicket(&CStepUpInteropHelper::revokeTicketForUser, *this, usePaymentsRealm, status);
            if (revoked)
            {
                elevatedTicket.Clear();
                oneTimeTicket = false;
                LogInfo("StepUp: revokeTicketForUser Returned.  Status Code = %ld", status);
            }
            else
                LogError("StepUp: revokeTicketForUser Failed.  Status Code = %ld", status);
            return revoked;
        });
}
