#pragma once

// The managed embedded browser: every call is journalled and answers as scripted. A launch leaves a window of its own
// name open ("MorvBrowserInterop::LaunchBrowserAsMDI"); the modal launches return at once, as if the user had closed
// the browser straight away.

#include <string>

namespace standin {

struct Browser
{
    std::wstring evaluated; // what EvaluateJavaScript answered last; it stays the managed layer's
};

} // namespace standin
