// The smaller services of document management: the online sign-in, scanning, the bulk download, the activation state,
// the copy of older attachments and the host's own document forms.

#include "platform/host/DocumentsLib/DocManBulkDownload.h"
#include "platform/host/DocumentsLib/DocManScanner.h"
#include "platform/host/DocumentsLib/DocManStatusMgr.h"
#include "platform/host/DocumentsLib/DocManUtil.h"
#include "platform/host/DocumentsLib/MiniDocCenterForm.h"
#include "platform/host/DocumentsLib/PreMigrationAttachmentsHelper.h"
#include "platform/host/DocumentsLib/UpdateDialogForm.h"
#include "standin/control/Calls.h"
#include "standin/control/Documents.h"
#include "standin/control/Ledger.h"

using namespace standin;

namespace {

DocumentStore& Store()
{
    return The<DocumentStore>();
}

} // namespace

void DocManUtil::DocManLogin(Util::TString& userName)
{
    // The sign-in is the user's: a fault is a user who gives up.
    if (Fails("DocManUtil::DocManLogin"))
        return userName.Clear();
    Store().signedIn = Store().signsIn;
    userName = Store().signedIn;
}

void DocManUtil::LogOut()
{
    Record("DocManUtil::LogOut");
    Store().signedIn.clear();
}

Util::TString DocManUtil::GetBillingPlanName()
{
    return Util::TString(Ask("DocManUtil::GetBillingPlanName").Or(Store().billingPlan));
}

void DocManUtil::ShowCancelSubscriptionWindow()
{
    Record("DocManUtil::ShowCancelSubscriptionWindow");
}

void DocManScanner::Display(bool fromDocCenter, bool toOnline)
{
    Record("DocManScanner::Display", fromDocCenter, toOnline);
}

DocManBulkDownload* DocManBulkDownload::GetInstance()
{
    static DocManBulkDownload instance;
    return &instance;
}

bool DocManBulkDownload::IsMigrationPaused() const
{
    return Ask("DocManBulkDownload::IsMigrationPaused").Or(Store().migrationPaused);
}

void DocManStatusMgr::SetDocManActivatedState(bool activated)
{
    Record("DocManStatusMgr::SetDocManActivatedState", activated);
    Store().activated = activated;
}

bool DocManStatusMgr::GetDocManActivatedState()
{
    return Ask("DocManStatusMgr::GetDocManActivatedState").Or(Store().activated);
}

bool PreMigrationAttachmentsHelper::SyncAttachments(bool fromMenu)
{
    return Ask("PreMigrationAttachmentsHelper::SyncAttachments", fromMenu).Or(Store().syncSucceeds);
}

Util::TString PreMigrationAttachmentsHelper::GetSynCompleteMessage(bool detailed)
{
    return Util::TString(Ask("PreMigrationAttachmentsHelper::GetSynCompleteMessage", detailed).Or(Store().syncMessage));
}

bool PreMigrationAttachmentsHelper::CheckAttachmentsMigrationDisable()
{
    return Ask("PreMigrationAttachmentsHelper::CheckAttachmentsMigrationDisable").Or(!Store().syncOffered);
}

void MiniDocCenterForm::Display()
{
    Record("MiniDocCenterForm::Display");
}

UpdateDialogForm::UpdateDialogForm()
{
    Record("UpdateDialogForm");
    AccountOf("UpdateDialogForm").Lend();
}

UpdateDialogForm::~UpdateDialogForm()
{
    AccountOf("UpdateDialogForm").TakeBack();
}

void UpdateDialogForm::Display()
{
    Record("UpdateDialogForm::Display");
}
