#pragma once

#include "standin/control/Callbacks.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Log.h"
#include "standin/control/Notices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace standin;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// The fixture of every test that touches the stand-in. The host starts empty, with no company open, and when the test
// ends everything that it lent must have come back. Each test needs a process of its own, which CTest gives it.
class HostTest : public testing::Test
{
protected:
    HostTest();
    ~HostTest() override;
};

// Each takes a text that an export returned and frees it in the way that its name says. Null reads as "<null>".
std::string TakeLocal(const char* text);
std::string TakeTask(const char* text);
std::string TakeBstr(BSTR text);

namespace Util {
void PrintTo(const TString& text, std::ostream* out);
}
