#include "platform/host/DocumentsLib/DocManController.h"

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "standin/control/Calls.h"
#include "standin/control/Documents.h"

using namespace standin;

namespace {

DocumentStore& Store()
{
    return The<DocumentStore>();
}

} // namespace

const AttachmentContext* DocManController::GetCurrentContext()
{
    if (Fails("DocManController::GetCurrentContext") || !Store().context)
        return nullptr;
    return &*Store().context;
}

void DocManController::CloseAttachDialog()
{
    Record("DocManController::CloseAttachDialog");
}

void DocManController::CloseDocCenterForm()
{
    Record("DocManController::CloseDocCenterForm");
    Store().docCenterOpen = false;
}

void DocManController::CloseMiniDocCenter()
{
    Record("DocManController::CloseMiniDocCenter");
}

bool DocManController::IsDocCenterOpen()
{
    return Ask("DocManController::IsDocCenterOpen").Or(Store().docCenterOpen);
}

void DocManController::SetAttachmentsExistClosingState(int state)
{
    Record("DocManController::SetAttachmentsExistClosingState", state);
    Store().attachmentsExistClosingState = state;
}

bool DocManController::IsLoggedIn(Util::TString& userName)
{
    if (Fails("DocManController::IsLoggedIn") || Store().signedIn.empty())
        return false;
    userName = Store().signedIn;
    return true;
}

bool DocManController::IsRecommendationDone()
{
    return Ask("DocManController::IsRecommendationDone").Or(Store().recommendationDone);
}

bool DocManController::RecommendationOnlineSelected()
{
    return Ask("DocManController::RecommendationOnlineSelected").Or(Store().onlineSelected);
}

Util::Status DocManController::SetOnlineUsage()
{
    if (Fails("DocManController::SetOnlineUsage"))
        return Util::Status::Failure();
    Store().recommendationDone = true;
    Store().onlineSelected = true;
    return Util::Status::Success();
}

Util::TString DocManController::KeepOnlineActionHelper()
{
    return Util::TString(Ask("DocManController::KeepOnlineActionHelper").Or(Store().keepOnlineAnswer));
}

Util::Status DocManController::SetMigrationState(const char* state)
{
    if (Fails("DocManController::SetMigrationState", state))
        return Util::Status::Failure();
    // Choosing to move is the end of the choice.
    Store().recommendationDone = true;
    Store().onlineSelected = false;
    return DBPreferences::SetCompanyDBPreference("MorvADMigrationState", state);
}
