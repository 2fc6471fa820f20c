#pragma once

// The company's e-mail method, in the preference's numbering (not the mail engine's), and what it means for the
// outbox.

#include "platform/host/SettingsLib/PrefsTag.h"

#include <optional>
#include <string>

// None while no company is open.
std::optional<EMAILSendPrefType> EmailSendPreference();

bool IsMapiPreferred();

// The product's own service may send a body as HTML when the host allows it; otherwise an HTML body is shown as
// plain text.
void ConvertOutboxBody(std::string& body);
bool OutboxKeepsHtml();
