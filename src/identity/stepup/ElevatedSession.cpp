#include "src/identity/stepup/ElevatedSession.h"

#include "platform/interop/StepUp.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"

namespace {

using TicketQuestion = bool (CStepUpInteropHelper::*)(BSTR, BSTR, bool, BSTR, BSTR, ULONG&);

// Puts one question about the session's ticket to the identity service, logged under the question's name. `answered`
// sees the answer and the service's status; an exception is logged and answers false.
template <class Answered>
bool AskAboutTicket(const char* name, TicketQuestion question, const ElevatedSession& session, bool usePaymentsRealm,
                    Answered answered)
{
    LogInfo("StepUp: Entered %s", name);
    return Guarded(
        false, [name] { LogError("StepUp: %s Failed ", name); },
        [&] {
            const Bstr userId = ToBstr(session.iamUserId);
            const Bstr ticket = ToBstr(session.elevatedTicket);
            const Bstr authId = ToBstr(session.authId);
            ULONG status = 0;
            const bool yes = (CStepUpInteropHelper().*question)(userId.Get(), nullptr, usePaymentsRealm, ticket.Get(),
                                                                authId.Get(), status);
            answered(yes, status);
            return yes;
        });
}

} // namespace

ElevatedSession::ElevatedSession(const Util::TString& elevatedTicket, const Util::TString& iamUserId,
                                 const Util::TString& authId, bool oneTimeTicket)
    : elevatedTicket(elevatedTicket), iamUserId(iamUserId), authId(authId), oneTimeTicket(oneTimeTicket)
{
}

bool ElevatedSession::isTicketSteppedUpForUser(bool usePaymentsRealm) const
{
    return AskAboutTicket("isTicketSteppedUpForUser", &CStepUpInteropHelper::isTicketSteppedUpForUser, *this,
                          usePaymentsRealm, [](bool steppedUp, ULONG status) {
                              if (steppedUp)
                                  LogInfo("isTicketSteppedUpForUser returned true. Ticket is stepped up");
                              else
                                  LogInfo("isTicketSteppedUpForUser returned false. Detail Status Code = %d", status);
                          });
}

bool ElevatedSession::revokeTicketForUser(bool usePaymentsRealm)
{
    return AskAboutTicket("revokeTicketForUser", &CStepUpInteropHelper::revokeTicketForUser, *this, usePaymentsRealm,
                          [this](bool revoked, ULONG status) {
                              if (!revoked)
                              {
                                  LogError("StepUp: revokeTicketForUser Failed.  Status Code = %ld", status);
                                  return;
                              }
                              elevatedTicket.Clear();
                              oneTimeTicket = false;
                              LogInfo("StepUp: revokeTicketForUser Returned.  Status Code = %ld", status);
                          });
}
