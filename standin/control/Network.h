#pragma once

// What the managed network layer answers with beyond its scripted replies. Each call of it is journalled as
// "NetworkCalls::<member>" with its arguments; its script gives the code, then the reply, then any further text (the
// status code, or the attachment id). A scripted null leaves that BSTR null.

#include <map>
#include <string>

namespace standin {

struct NetworkLayer
{
    // Unscripted, a call succeeds with code 0, an empty reply and these.
    std::string statusCode = "200";
    std::map<std::string, std::string> responseHeaders{{"Content-Type", "application/json"}};
};

} // namespace standin
