#pragma once

// The files attached to a message, as the message keeps them and as the managed windows show them.

#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/interop/MailEditor.h"

#include <vector>

inline std::vector<SAttachedFile> ToWindow(const std::vector<MailAttachedFile>& files)
{
    std::vector<SAttachedFile> copies;
    for (const auto& file : files)
        copies.push_back({file.number, file.path});
    return copies;
}

inline std::vector<MailAttachedFile> FromWindow(const std::vector<SAttachedFile>& files)
{
    std::vector<MailAttachedFile> copies;
    for (const auto& file : files)
        copies.push_back({file.number, file.path});
    return copies;
}
