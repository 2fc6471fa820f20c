#pragma once

// The inter-company exports' answer to an exception of the library: one error line that names the export in the
// words of what it tells apart, and the export's neutral value.

#include "tests/support/HostTest.h"

#include <functional>
#include <span>

struct CaughtAtBoundary
{
    const char* call;         // the library's call that throws
    std::function<int()> act; // calls the export and gives the result or status that it leaves
    int neutral;
    bool tellsStandardApart;
};

inline void ExpectEachCaughtAtBoundary(std::span<const CaughtAtBoundary> cases)
{
    for (const CaughtAtBoundary& caught : cases)
        for (const Fault fault : {Fault::Exception, Fault::Foreign})
        {
            SCOPED_TRACE(caught.call);
            ClearFaults();
            The<standin::Log>().lines.clear();
            Fail(caught.call, fault);
            EXPECT_EQ(caught.act(), caught.neutral);
            const auto errors = LoggedErrors();
            ASSERT_THAT(errors, SizeIs(1));
            const bool standard = fault == Fault::Exception && caught.tellsStandardApart;
            EXPECT_THAT(errors[0], StartsWith("MULTIENTITY_ERROR::Exiting "));
            EXPECT_THAT(errors[0],
                        HasSubstr(standard ? ", due to exception: injected fault" : ", due to generic exception"));
        }
}
