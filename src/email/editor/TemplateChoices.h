#pragma once

// The templates that a message offers in the mail editor and in the outbox, and how a choice comes back.

#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/interop/MailEditor.h"

#include <string>
#include <vector>

// The message's templates with its own first, each body passed through `convert`. When the message no longer matches
// its template, a marked entry with the message's own subject and cover letter comes before it: "[Modified]" when the
// template was changed after the message, or "[Deleted]" when the template is gone. A message without a template
// name stands for the company's first template, or for the empty name when the company has none.
std::vector<SMessageTemplate> TemplateChoices(const CMailMessage& message, void (*convert)(std::string& body));

// Replaces the message's templates by the window's, which carry no time of change, and takes the chosen one's name
// without its mark. A choice outside the list keeps the message's name.
void RefillTemplates(CMailMessage& message, const std::vector<SMessageTemplate>& templates, int chosen);
