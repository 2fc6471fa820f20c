#pragma once

#include "platform/host/SettingsLib/MessageTemplates.h"

// The host's editor of one message template of a list; it returns when the user closes it.
class TempalteEditorForm
{
public:
    static void Display(CMessageTemplateList* list, CMessageTemplateData* data, bool isNew);
};
