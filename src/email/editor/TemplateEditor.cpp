// The send-forms preferences' editor of one message template. Every command of the window first writes what the
// window holds into the host's template, so that the host's list always works on the edited values.

#include "platform/host/SettingsLib/MessageTemplates.h"
#include "platform/interop/SendFormsTemplate.h"
#include "src/foundation/Guard.h"
#include "tessara/email.h"

namespace {

// The reminders' lists must keep at least one template.
constexpr LONG kReminderTemplates = 2;

// The host's; set by the host before the window is filled.
CMessageTemplateData* gTemplate = nullptr;
CMessageTemplateList gTemplates;

void OnSendFormTemplateCommand(int command)
{
    Guarded(Complaint("Unable to carry out the template editor's command"), [&] {
        const STemplateData edited = SendFomsTemplateWindow::GetTemplateData();
        if (gTemplate)
        {
            gTemplate->SetDefault(edited.isDefault);
            gTemplate->SetTemplateName(edited.name);
            gTemplate->SetSubjectLine(edited.subject);
            gTemplate->SetBodyText(edited.body);
        }
        gTemplates.HandleTemplateEditorData(command);
    });
}

} // namespace

TESSARA_EXPORT HWND LaunchSendFormTemplateEditor(HWND parent, int x, int y, int width, int height)
{
    return SendFomsTemplateWindow::Launch(parent, x, y, width, height);
}

TESSARA_EXPORT void SetTemplateData(CMessageTemplateData* data, CMessageTemplateList* list, std::string& caller)
{
    gTemplate = data;
    if (list)
        gTemplates = *list;
    STemplateData shown;
    if (data)
    {
        shown.isDefault = data->IsDefault();
        shown.name = data->GetTemplateName();
        shown.subject = data->GetSubjectLine();
        shown.body = data->GetBodyText();
    }
    shown.caller = caller;
    shown.removable = !(list && list->GetNumberOfTemplates() == 1 && list->GetKind() == kReminderTemplates);
    SendFomsTemplateWindow::SetTemplateData(shown);
    SendFomsTemplateWindow::RegisterMorvTempCmdCallback(OnSendFormTemplateCommand);
}
