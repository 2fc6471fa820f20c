#pragma once

// What the approval flows share: the words they send, how a service answer is judged, and the engine's triggers and
// answers held until the flow ends.

#include "platform/host/SignoffEngine/ApprovalsDataLayerAdapter.h"
#include "platform/host/SignoffEngine/TriggerModel.h"
#include "src/foundation/ReturnedText.h"

#include <memory>

namespace approvals {

// The usage events of the flows: (242, "APPROVALS", user action, access point, parameters).
inline constexpr const char* kEventWord = "APPROVALS";

// The status of a transaction that the engine has no record of.
inline constexpr auto kNoRecord = static_cast<ApprovalsStatus>(-1);

// "true" or "false", as the flows' messages and event parameters write a flag.
inline const char* FlagText(bool value)
{
    return value ? "true" : "false";
}

// "BILL_FORM", "PO_FORM", or empty for any other type.
const char* FormWord(TViewType type);

// The workflow service's call succeeded: it answered true with status 1 or 4.
bool Succeeded(bool answered, LONG statusCode);

void TrackApprovalsEvent(const char* userAction, const char* accessPoint, const Util::TString& parameters);

using Trigger = std::unique_ptr<TriggerModel>;

// A trigger and its JSON text, or the status of the failed serialisation. The text is null when it failed.
struct SerializedTrigger
{
    Trigger trigger;
    LocalText json;
    Util::Status status = Util::Status::Failure("no trigger");

    bool Written() const { return status.Succeeded() && json; }
};

SerializedTrigger Serialize(TriggerModel* made);

// The two answer texts of a service call.
struct ServiceAnswers
{
    FreeStoreText first;
    FreeStoreText second;
    LONG statusCode = 0;
};

struct LoggedInUser
{
    LONG id = 0;
    Util::TString name;
};

LoggedInUser ReadLoggedInUser();

// The approval that the service's reference names; -1 when the engine knows none.
LONG ApprovalIdOf(const char* reference);

} // namespace approvals
