#pragma once

// An export that hands back text in a LocalAlloc block, under the one guard: when the body throws, the report is made
// and the caller is handed the empty text. Null only when memory runs out.
//
//     return LocalCopyOrEmpty("Unable to list the vendors", [&] { return VendorsText(); });

#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"

// The body gives the text, as anything a TextView takes.
template <FailureReport Report, std::invocable Body>
char* LocalCopyOrEmpty(const Report& report, Body&& body)
{
    char* const text = Guarded<char*>(nullptr, report, [&] { return LocalCopy(body()); });
    return text ? text : LocalCopy("");
}

template <std::invocable Body>
char* LocalCopyOrEmpty(const Complaint& complaint, Body&& body)
{
    return LocalCopyOrEmpty([&](const Failure& failure) { complaint(failure); }, body);
}
