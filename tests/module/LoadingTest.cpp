#include "standin/control/Library.h"
#include "standin/control/Tracking.h"
#include "tests/support/HostTest.h"

#include <dlfcn.h>

namespace {

using Loading = HostTest;

bool IsInMemory()
{
    return dlopen(TESSARA_LIBRARY, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

TEST_F(Loading, TheLibraryJoinsTheFrameworkAndLeavesNothingBehind)
{
    for (int load = 0; load < 2; ++load)
    {
        {
            const LoadedLibrary library(TESSARA_LIBRARY);
            EXPECT_THAT(The<Framework>().resourceChain, SizeIs(1));
            EXPECT_EQ(The<Framework>().activeModule, nullptr);
            library.Export<void(const char*)>("TrackOAuth2Info")("loaded");
        }
        EXPECT_THAT(The<Framework>().resourceChain, IsEmpty());
        ASSERT_FALSE(IsInMemory());
    }
    EXPECT_THAT(UsageTexts(228), ElementsAre("loaded", "loaded"));
}

TEST_F(Loading, FailsWhenTheFrameworkCannotInitialise)
{
    Fail("AfxInitExtensionModule");
    EXPECT_THROW(LoadedLibrary(TESSARA_LIBRARY), std::runtime_error);
    EXPECT_THAT(The<Framework>().resourceChain, IsEmpty());
    EXPECT_FALSE(IsInMemory());
}

} // namespace
