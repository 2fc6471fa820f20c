#include "tests/support/HostTest.h"

#include "src/foundation/ReturnedText.h"

HostTest::HostTest()
{
    static bool hostIsUsed = false;
    if (std::exchange(hostIsUsed, true))
        ADD_FAILURE() << "Each test needs a process of its own: use ctest, or --gtest_filter with one name.";
}

HostTest::~HostTest()
{
    EXPECT_THAT(Audit(), IsEmpty());
}

std::string TakeLocal(const char* text)
{
    return Value(LocalText(const_cast<char*>(text)).Get()).Text();
}

std::string TakeTask(const char* text)
{
    return Value(TaskText(const_cast<char*>(text)).Get()).Text();
}

std::string TakeBstr(BSTR text)
{
    return Value(Bstr(text).Get()).Text();
}

void Util::PrintTo(const TString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.c_str());
}
