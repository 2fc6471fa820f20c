#include "src/foundation/Commands.h"

#include "src/foundation/FrontForm.h"
#include "src/foundation/TxnTypeNames.h"
#include "src/setup/SetUpTasksCommands.h"
#include "standin/control/Commands.h"
#include "standin/control/Forms.h"
#include "tests/support/HostTest.h"

namespace {

using WindowCommands = HostTest;

TEST_F(WindowCommands, AWideTextRunsAtOnceAndAnEmptyOneToo)
{
    OnExecuteMorvCommand(std::wstring(L"morvw:find?name=Zo\u00EB").data());
    OnExecuteMorvCommand(nullptr);

    EXPECT_THAT(CallsTo("ExecuteCommand"), ElementsAre(Texts{"morvw:find?name=Zo%EB"}, Texts{""}));
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(WindowCommands, AnyResultButZeroOrAnExceptionIsLoggedOnce)
{
    OnCommand("morvw:odd", [](const CArguments&) { return S_FALSE; });
    OnCommand("morvw:throws", [](const CArguments&) -> LONG { throw 1; });
    for (const wchar_t* text : {L"morvw:fine", L"morvw:odd?a=%s", L"morvw:throws"})
        RunCommandTextOrLog(text, "Unable: %s");

    EXPECT_THAT(LoggedErrors(), ElementsAre("Unable: morvw:odd?a=%s", "Unable: morvw:throws"));
}

TEST_F(WindowCommands, TheFrontFormIsFoundThroughItsWindow)
{
    EXPECT_EQ(ObjectOf<int>(FrontForm()), nullptr);
    int object = 0;
    const FormWinTag& form = OpenForm(&object);
    EXPECT_EQ(ObjectOf<int>(FrontForm()), &object);
    EXPECT_EQ(RecordOf(form.manager.window), nullptr);
}

TEST(TxnTypeNames, OnlyTheExactWordsHaveACode)
{
    const std::pair<const char*, int> cases[] = {
        {"Invoice", 4},      {"Sales Receipt", 5}, {"Credit Memo", 6}, {"Payment", 7}, {"Estimate", 24},
        {"Stmt Charge", 25}, {"Sales Order", 27},  {"invoice", 0},     {"Bill", 0},    {"", 0}};
    for (const auto& [word, code] : cases)
        EXPECT_EQ(static_cast<int>(TxnTypeNameToViewType(word)), code) << word;
}

} // namespace
