#pragma once

// Copies the attachments of older versions into document management, before a move to local storage.

#include "platform/host/UtilitiesLib/TString.h"

class PreMigrationAttachmentsHelper
{
public:
    static bool SyncAttachments(bool fromMenu);
    static Util::TString GetSynCompleteMessage(bool detailed);
    // True when the copy is not offered.
    static bool CheckAttachmentsMigrationDisable();
};
