#pragma once

// The rows of the send-forms window, one for each message of the outbox that has a form.

#include "platform/host/FeatureServicesLib/MessageOutBox.h"
#include "platform/interop/SendForm.h"

#include <vector>

// Readies each message as the window will show it (its sender, its files), and gives the rows. Without a view the
// normal flow lists nothing; the group flow lists the messages without choices.
std::vector<SSendFormData> BuildOutboxRows(CMessageOutBox& outbox, CMessageOutBoxView* view);
