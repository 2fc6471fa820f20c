#pragma once

// The callbacks that the three document windows are given.

#include "platform/interop/Documents.h"

#include <span>

void OnLoadAttachDialogDataCommand();
void OnLoadDocDataCommand();
void OnLoadMiniDocCenterDataCommand();

void OnExecuteAttachDialogCommand(wchar_t* command);
void OnExecuteDocCenterCommand(wchar_t* command);
void OnExecuteMiniDocCenterCommand(wchar_t* command);

void OnAttachDialogDocItemCommand(DocItem* item, wchar_t* verb);
void OnDocItemCommand(DocItem* item, wchar_t* verb);
void OnMiniDocCenterDocItemCommand(DocItem* item, wchar_t* verb);

// Shared by the three windows.
void OnDocTrackCommand(wchar_t* eventId, wchar_t* action);

// The commands that act on the ticked documents of a window.
void DetachTickedDocuments();
void RemoveTickedAttachDialogDocuments();
void RemoveTickedMiniDocCenterDocuments();
void RemoveTickedDocumentsAndUpdateNames();
void AttachTickedInboxDocuments();

// The host's warning that the user may not add documents here.
void WarnInsufficientPermissions();

// What a window hands over: its words are compared exactly, in table order, and the first match runs.
struct WordAction
{
    const char* word;
    void (*action)();
};

void Dispatch(std::span<const WordAction> table, const wchar_t* word);
