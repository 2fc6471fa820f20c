#pragma once

// What the three document windows share: the banner of their status bar, the message window to open, what they offer,
// the progress of the move to local storage and the advice page. Handles onto one managed object; text as in
// Documents.h.

#include "platform/windows/Types.h"

// The texts of the advice page: a header, the recommended choice (R) and the alternative (A).
class DocRecommendation
{
public:
    void SetHeaderTitle(BSTR text);
    void SetHeaderSubTitle(BSTR text);
    void SetRTitleAction(BSTR text);
    void SetRTitle(BSTR text);
    void SetRSuggestion(BSTR text);
    void SetRBulletText1(BSTR text);
    void SetRBulletText2(BSTR text);
    void SetRBulletText3(BSTR text);
    void SetRAction(BSTR text);
    void SetRButtonText(BSTR text);
    void SetRButtonLabelText(BSTR text);
    void SetATitleAction(BSTR text);
    void SetATitle(BSTR text);
    void SetABulletText1(BSTR text);
    void SetABulletText2(BSTR text);
    void SetABulletText3(BSTR text);
    void SetAAction(BSTR text);
    void SetAButtonText(BSTR text);
    void SetAButtonLabelText(BSTR text);
    void SetRUsageStatistics_OD(BSTR text);
    void SetRUsageStatistics_SD(BSTR text);
    void SetRUsageInterpretation_Visibility(BSTR text);
    // "0" or "Auto".
    void SetRUsageInterpretation_Height(BSTR text);
};

class DocCenterCommonState
{
public:
    void SetMigrationStatusBarText(BSTR text);
    BSTR GetMigrationStatusBarText() const;
    void SetShowWindow(BSTR windowId);
    // "True" offers the sign-in, "False" shows a signed-in user; empty shows neither.
    void SetIsSignInVisible(BSTR visibility);
    void SetIsDocManActive(bool active);
    void SetShowOnlineAddAndScan(bool show);
    void SetShowSyncAttachments(bool show);
    void SetIsFilesMissingEnabled(bool enabled);

    // Decimal texts.
    void SetMigrationProgressProcessedFileCount(BSTR count);
    void SetMigrationProgressTotalFileCount(BSTR count);
    void SetMigrationProgressPercentageBytes(BSTR percentage);
    void SetMigrationFilesFailedCount(BSTR count);

    DocRecommendation GetDocRecommendation();

    // Forgets the state, as when the company closes.
    void CleanUp();
};
