/*
 * Checks how libraries are found, loaded and searched for functions, both for the bridge itself
 * and for a library the host registers.
 */
#include "src/foundation/Library.h"
#include "standin/control/Modules.h"
#include "tessara/foundation.h"
#include "tests/support/HostTest.h"

namespace {

using Libraries = HostTest;

TEST_F(Libraries, TheBridgeFindsItsOwnExportsAndNothingElse)
{
    const Library bridge(LoadLibraryA("Tessara.dll"));
    EXPECT_EQ(FindFunction<void(void*)>(bridge.Get(), "DeleteString"), &DeleteString);
    // The function belongs to the C runtime, so a lookup that searched the whole process would
    // wrongly find it.
    EXPECT_EQ(FindFunction<void()>(bridge.Get(), "getpid"), nullptr);
}

TEST_F(Libraries, AHostLibraryIsFoundByAnySpellingWhileItIsLoaded)
{
    // Registers the function without loading its library, so GetModuleHandleA still gives null
    // below. The plus sign turns the lambda into a plain function pointer.
    const LibraryFunction answer(
        "QuizLib", "Answer", +[] { return 42; });
    EXPECT_EQ(LoadLibraryA("OtherLib.dll"), nullptr);
    EXPECT_EQ(GetModuleHandleA("QuizLib"), nullptr);

    // Directory, letter case and extension make no difference: this path and plain "QuizLib" lead
    // to the same handle.
    const Library library(LoadLibraryA("C:\\Host\\QUIZLIB.DLL"));
    EXPECT_EQ(GetModuleHandleA("QuizLib"), library.Get());
    EXPECT_EQ(LoadCount("QuizLib"), 1);
    EXPECT_EQ(FindFunction<int()>(library.Get(), "Answer")(), 42);
    EXPECT_EQ(FindFunction<void(void*)>(library.Get(), "DeleteString"), nullptr);
}

} // namespace
