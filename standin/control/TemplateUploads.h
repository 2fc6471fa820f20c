#pragma once

#include <string>
#include <vector>

namespace standin {

// The user's stored sign-in tokens, and the form-template uploads that were asked for.
struct TemplateUploads
{
    struct Upload
    {
        std::string header; // as the header provider filled it
        std::string request;
    };

    std::string storedTokens;
    std::vector<Upload> uploads;
};

} // namespace standin
