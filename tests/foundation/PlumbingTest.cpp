/*
 * Tests the small helpers the exports are built on. Guarded runs a function and, when it throws,
 * logs a complaint and returns a neutral value; the copy helpers return text from the allocator
 * its receiver will free it with; the JSON helpers read and write single-byte text. The log tests
 * rely on the exact place of the guarded call.
 */
#include "platform/windows/Com.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/foundation.h"
#include "tests/support/HostTest.h"

namespace {

using Plumbing = HostTest;

TEST_F(Plumbing, GuardLogsWhereItStandsAndGivesTheNeutralValue)
{
    EXPECT_EQ(Guarded(-1, "Unable to count", [] { return 3; }), 3);
    // The guarded call must stay directly below this line, as the log is expected to name that
    // line.
    const int line = __LINE__ + 1;
    EXPECT_EQ(Guarded(-1, "Unable to count", []() -> int { throw _com_error(E_FAIL); }), -1);

    ASSERT_THAT(LoggedErrors(), ElementsAre("Unable to count"));
    const LogLine& logged = The<standin::Log>().lines.front();
    EXPECT_THAT(logged.file, HasSubstr("PlumbingTest.cpp"));
    EXPECT_EQ(logged.line, line);
    EXPECT_EQ(logged.function, "TestBody");
}

TEST_F(Plumbing, GuardTellsFailuresApartAndDeletesOneThrownAsAPointer)
{
    // The first text takes the exception's message, the second is used when the exception arrives
    // as a pointer. A message holding %s is inserted as it is and not expanded again.
    const auto complaint = Complaint("Failed: %s", "Failed somehow").As(Util::kLogTrace);
    EXPECT_FALSE(Guarded(complaint, [] { throw std::runtime_error("100%s"); }));
    EXPECT_FALSE(Guarded(complaint, [] { throw new std::runtime_error("on the heap"); }));
    EXPECT_THAT(Logged(Util::kLogTrace), ElementsAre("Failed: 100%s", "Failed somehow"));
}

TEST_F(Plumbing, ReturnedTextComesFromTheAllocatorItsCallerExpects)
{
    // Every copy is released by its matching partner, since the blocks come from different
    // allocators.
    EXPECT_EQ(TakeLocal(LocalCopy("local")), "local");
    EXPECT_EQ(TakeTask(TaskCopy(nullptr)), "");
    DeleteString(FreeStoreCopy("free store"));
    Fail("LocalAlloc");
    EXPECT_EQ(LocalCopy("local"), nullptr);

    // "four" needs five bytes with its terminator. CopyToBuffer refuses and leaves "old", while
    // TruncateToBuffer keeps three characters and the terminator.
    char buffer[4] = "old";
    EXPECT_FALSE(CopyToBuffer("four", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "old");
    TruncateToBuffer("four", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "fou");
}

TEST_F(Plumbing, JsonKeepsAccents)
{
    const auto tree = ReadJson("{\"n\xE9\": [\"Caf\xE9\", \"\\u20ac\"]}");
    EXPECT_EQ(WriteJson(tree, false), "{\"n\xE9\":[\"Caf\xE9\",\"\x80\"]}\n");
}

TEST_F(Plumbing, DoublesAreWrittenWithSeventeenDigitsAndNoTrailingZeros)
{
    // Seventeen significant digits are enough to read back the same double, which is why 0.1 shows
    // its inexact tail.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {10, "10"},
        {-0.5, "-0.5"},
        {0.1, "0.10000000000000001"},
        {1e21, "1e+21"},
        {1.5e-7, "1.4999999999999999e-07"},
        {123456789.25, "123456789.25"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(DoubleText(value), text) << value;
}

TEST_F(Plumbing, JsonRefusesWhatItCannotRead)
{
    EXPECT_THROW(ReadJson("{\"a\": "), boost::property_tree::ptree_error);
    // Extreme nesting must end in an exception. The brackets in the next case sit inside a string,
    // after an escaped quote, so they are text and do not count as nesting.
    EXPECT_THROW(ReadJson(std::string(1'000'000, '[')), boost::property_tree::ptree_error);
    EXPECT_NO_THROW(ReadJson("[\"\\\"" + std::string(1000, '[') + "\"]"));
}

} // namespace
