#pragma once

// The exports of the e-mail of forms: the mail editor, where the user edits one outgoing message before it is sent.

#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/FormsLib/MessageView.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <string>
#include <vector>

TESSARA_EXPORT HWND LaunchMorvMailEdit(HWND parent, int x, int y, int width, int height);
// Shows the message in the editor and writes the user's edits back into it at each of the editor's commands; the
// message stays the host's and must live while the editor is open.
TESSARA_EXPORT void SetMailData(CMailMessage* message, std::vector<std::string>& texts, bool flag, double number,
                                bool secondFlag);
// The view that carries out the editor's commands; the host's, living while the editor is open.
TESSARA_EXPORT void SetMailMessageView(CMessageView* view);
// The path of a PDF of the message's attachment, freed with LocalFree; null without a view or after a failure.
TESSARA_EXPORT char* CreatePDF();
// Deletes the folder's files and then the folder; it goes only when it has no sub-folders.
TESSARA_EXPORT void DeleteDirectory(Util::TString path);
TESSARA_EXPORT void TrackPDFPreviewEvents(const char* text);
TESSARA_EXPORT bool IsChooseFromMutipleCustomerContactEnble();
TESSARA_EXPORT bool IsEmailEnhancementUsabilityEnabled();
