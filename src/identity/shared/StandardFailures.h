#pragma once

// For the exports that answer only for the standard library's failures: such a failure is logged with its text and
// gives the neutral value, and any other exception is left to the caller.

#include "src/foundation/Log.h"

#include <exception>

template <class Result, class Body>
Result CatchingStandard(Result neutral, Util::LogKind kind, const LogFormat& format, Body&& body)
{
    try
    {
        return body();
    }
    catch (const std::exception& failure)
    {
        Log(kind, format, failure.what());
        return neutral;
    }
}
