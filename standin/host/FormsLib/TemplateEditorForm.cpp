#include "platform/host/FormsLib/TemplateEditorForm.h"

#include "standin/control/Calls.h"
#include "standin/control/Mail.h"

using namespace standin;

void TempalteEditorForm::Display(CMessageTemplateList* list, CMessageTemplateData* data, bool isNew)
{
    Record("TempalteEditorForm::Display", data->GetTemplateName(), isNew);
    Mail& mail = The<Mail>();
    mail.openedTemplates.push_back(
        {data->GetTemplateName().c_str(), data->GetTemplateId(), list->GetKind(), mail.currentTemplateRow});
}
