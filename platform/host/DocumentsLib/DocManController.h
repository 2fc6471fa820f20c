#pragma once

// The host's side of the document windows and of the move from the online service to local storage.

#include "platform/host/DocumentsLib/AttachmentRecord.h"

class DocManController
{
public:
    // What the front form shows documents of, or null when it shows nothing that takes documents.
    static const AttachmentContext* GetCurrentContext();

    static void CloseAttachDialog();
    static void CloseDocCenterForm();
    static void CloseMiniDocCenter();
    static bool IsDocCenterOpen();
    // Whether the attach dialog closed with documents in it: 1 or 0.
    static void SetAttachmentsExistClosingState(int state);

    // True, with the online user's name, while a user is signed in to the online service.
    static bool IsLoggedIn(Util::TString& userName);

    // Whether the user has chosen between keeping documents online and moving them to local storage, and which.
    static bool IsRecommendationDone();
    static bool RecommendationOnlineSelected();
    // Keeps documents online for good.
    static Util::Status SetOnlineUsage();
    // What keeping documents online means for this user's plan.
    static Util::TString KeepOnlineActionHelper();

    // Stored as the company preference "MorvADMigrationState".
    static Util::Status SetMigrationState(const char* state);
};
