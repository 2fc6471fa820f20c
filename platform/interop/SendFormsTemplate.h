#pragma once

// The managed editor of one e-mail message template of the send-forms preferences.

#include "platform/windows/Types.h"

#include <string>

// What the editor shows and gives back. Texts are narrow, in the system code page.
struct STemplateData
{
    short isDefault = 0;
    std::string caller; // the host's, handed to the editor as it came
    std::string name;
    std::string subject;
    std::string body;
    // False for the only template of a list that the reminders edit, which must stay.
    bool removable = true;
};

class SendFomsTemplateWindow
{
public:
    static HWND Launch(HWND parent, int x, int y, int width, int height);
    static void SetTemplateData(STemplateData data);
    static STemplateData GetTemplateData();
    static void RegisterMorvTempCmdCallback(void (*callback)(int command));
};
