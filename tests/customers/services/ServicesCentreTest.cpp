/*
 * Checks the calls behind the services centre: choosing and formatting a tile from message
 * records, building query parameters, checking employer ids, permissions, sign-in and the
 * forwarding of window calls. Tiles and query parameters both depend on host variables read
 * through a condition evaluator, so the helpers fill the simulated message store and variable
 * table before the call. Sign-in is scripted by replacing the answer of the host's prompt or
 * screen. The results are then compared with returned texts, the journal of host calls and the
 * error log.
 */
#include "standin/control/ServicesCentre.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "standin/control/Messages.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "standin/control/Variables.h"
#include "standin/control/Windows.h"
#include "tessara/customers.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

// AddTile stores records under this context and ServiceInfo asks for the same one, so the two have
// to match for a tile to be found.
constexpr const char* kModule = "PAYROLL_TILE";

// Records keep the order in which they are added, and the tests rely on it, since the first one
// that qualifies wins.
void AddTile(const std::string& condition, const std::string& data, const std::string& title = "Payroll",
             const std::string& link = "morvw:payroll")
{
    AddMessage(
        {.context = kModule, .type = "DUZIVADU", .action = link, .data = data, .value = title, .condition = condition});
}

void SetVariable(const std::string& name, Util::Variant::Content value)
{
    // Setting a name again replaces its value, so a test can change a variable between two calls.
    The<Variables>().values[name] = std::move(value);
}

// What the window receives through a buffer of that size, which starts full of marks.
struct Received
{
    // Kept apart from the text, because a call can succeed and still deliver an empty text, as
    // with a buffer of size 1.
    bool found;
    std::string text;
};

Received ServiceInfo(int size)
{
    // There is one byte more than the call is told of, and at least two in all, so size 0 or below
    // still has a real buffer. A result without its terminator would show up with '#' marks in the
    // text.
    std::vector<char> buffer(static_cast<std::size_t>(std::max(size, 1)) + 1, '#');
    const bool found = GetDuzivaduServiceInfo(kModule, buffer.data(), &size);
    // strnlen stops at the end of the buffer, so a missing terminator cannot lead the helper past
    // it.
    return {found, std::string(buffer.data(), strnlen(buffer.data(), buffer.size()))};
}

using ServicesCentre = HostTest;

// The first record fails its condition, the second has data that cannot be parsed, the third is
// taken, and the fourth shows that the search stops there.
TEST_F(ServicesCentre, TheTileIsTheFirstRecordWhoseConditionHoldsAndWhoseDataReads)
{
    SetVariable("HasPayroll", true);
    AddTile("NoSuchService", "<Tile subscribed=\"1\" iconsource=\"a.png\" text=\"Not this one\"/>", "First");
    AddTile("HasPayroll", "<Tile", "Unreadable");
    // Attribute names are matched without regard to case, here IconSource and TEXT. The ampersands
    // in the text and in the title are both written as &amp;amp; in the result, and the attribute
    // that is not given becomes an empty element.
    AddTile("HasPayroll", "<Tile IconSource=\"pay.png\" TEXT=\"Pay &amp; file\"/>", "Payroll & tax", "morvw:pay?a=1");
    AddTile("true", "<Tile subscribed=\"1\"/>", "Later");

    const Received tile = ServiceInfo(1000);

    EXPECT_TRUE(tile.found);
    EXPECT_EQ(tile.text, "<DUZIVADU><Subscribed></Subscribed><Iconsource>pay.png</Iconsource>"
                         "<Description>Pay &amp; file</Description><Title>Payroll &amp; tax</Title>"
                         "<Action>morvw:pay?a=1</Action></DUZIVADU>");
    EXPECT_THAT(CallsTo("IMessageDatabase::Query"), ElementsAre(ElementsAre(kModule, "DUZIVADU", "", "258")));
}

// Three different causes lead to the same answer: no record, no condition that holds, and no
// evaluator to ask. The last check clears the fault and finds the tile, which shows that the
// record itself was good.
TEST_F(ServicesCentre, WithoutAQualifyingRecordTheWindowGetsTheEmptyText)
{
    const auto nothing = [] {
        const Received tile = ServiceInfo(100);
        return !tile.found && tile.text.empty();
    };
    EXPECT_TRUE(nothing()) << "no records";
    AddTile("false", "<Tile text=\"Off\"/>");
    EXPECT_TRUE(nothing()) << "no condition holds";
    AddTile("true", "<Tile text=\"On\"/>");
    Fail("Util::SystemObjectRegistrar::Find");
    EXPECT_TRUE(nothing()) << "no evaluator";
    ClearFaults();
    EXPECT_TRUE(ServiceInfo(100).found);
}

// The size counts the terminator, so a size of n gives at most n - 1 characters. Size 11 gives the
// ten characters of "<DUZIVADU>", size length loses the last character, and only length + 1 holds
// the whole text.
TEST_F(ServicesCentre, TheTileIsCutToTheBufferAndAlwaysTerminated)
{
    AddTile("true", "<Tile/>", "T", "L");
    const std::string whole = ServiceInfo(1000).text;
    ASSERT_THAT(whole, StartsWith("<DUZIVADU><Subscribed>"));
    const int length = static_cast<int>(whole.size());

    const struct
    {
        int size;
        std::string expected;
    } cases[] = {
        {1, ""}, {2, "<"}, {11, "<DUZIVADU>"}, {length, whole.substr(0, whole.size() - 1)}, {length + 1, whole},
    };
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(ServiceInfo(size).text, expected) << size;

    char buffer[4] = "##";
    // With no room, or with a null size or buffer, the call still reports that a tile exists and
    // writes nothing.
    for (int size : {0, -1})
    {
        EXPECT_TRUE(GetDuzivaduServiceInfo(kModule, buffer, &size));
        EXPECT_STREQ(buffer, "##") << size;
    }
    EXPECT_TRUE(GetDuzivaduServiceInfo(kModule, buffer, nullptr));
    EXPECT_STREQ(buffer, "##");
    int size = 10;
    EXPECT_TRUE(GetDuzivaduServiceInfo(kModule, nullptr, &size));
}

// A plain failure and a thrown exception take different paths with nearly equal messages, which
// differ in the first letter of the function name. The comparison has to stay exact to tell them
// apart.
TEST_F(ServicesCentre, AFailingDatabaseIsLoggedByTheKindOfItsFailure)
{
    AddTile("true", "<Tile/>");
    Fail("IMessageRecordSet::GetItem");
    EXPECT_FALSE(ServiceInfo(100).found);
    Fail("IMessageRecordSet::GetItem", Fault::Exception);
    EXPECT_FALSE(ServiceInfo(100).found);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("Unrecoverable Error: Error in duzivadumgr file, ReadDuzivaduSvcModuleData function",
                            "Unrecoverable Error: Error in duzivadumgr file, readDuzivaduSvcModuleData function"));
}

// The order of the output comes from the function's fixed list, not from the order in which
// variables are set: Application.SKU precedes Company.Industry although it is set second.
TEST_F(ServicesCentre, TheQueryHasEachVariableWithAValueInListOrderWithItsValueEncoded)
{
    // FSG.OrderCount stands twice in the list and so appears twice. A variable with an empty text,
    // such as Vendors, is left out. Values are percent-encoded, so "a=b&..." becomes "a%3Db%26..."
    // and stays one parameter.
    const struct
    {
        std::vector<std::pair<std::string, Util::Variant::Content>> values;
        std::string expected;
    } cases[] = {
        {{}, ""},
        {{{"Company.Industry", std::string("Retail")}}, "u.ace.Company.Industry=Retail&"},
        {{{"FSG.OrderCount", LONG{3}}}, "u.ace.FSG.OrderCount=3&u.ace.FSG.OrderCount=3&"},
        {{{"Company.Industry", std::string("Food & Drink")},
          {"Application.SKU", std::string("pro")},
          {"Vendors", std::string("")}},
         "u.ace.Application.SKU=pro&u.ace.Company.Industry=Food%20%26%20Drink&"},
        {{{"Company.Industry", std::string("a=b&u.ace.Payroll.Assisted=1")}},
         "u.ace.Company.Industry=a%3Db%26u.ace.Payroll.Assisted%3D1&"},
    };
    for (const auto& [values, expected] : cases)
    {
        // Cleared for each case, since a variable left from the case before would add its own
        // parameter.
        The<Variables>().values.clear();
        for (const auto& [name, value] : values)
            SetVariable(name, value);
        EXPECT_EQ(TakeTask(GetQueryParamsForFP()), expected);
    }
    // Between the two places of the order count, other variables come in their turn.
    The<Variables>().values.clear();
    SetVariable("FSG.OrderCount", LONG{3});
    SetVariable("Payroll.Assisted", std::string("yes"));
    // Empties the journal so that the count below covers a single call.
    ClearJournal();
    EXPECT_EQ(TakeTask(GetQueryParamsForFP()),
              "u.ace.FSG.OrderCount=3&u.ace.Payroll.Assisted=yes&u.ace.FSG.OrderCount=3&");
    // Variables without a value are asked for as well: only two are set here, yet one call makes
    // 111 evaluations. Adding or removing an entry in the list changes this number.
    EXPECT_EQ(CallCount("AppFW::IConditionEvaluator::Evaluate"), 111u);
}

TEST_F(ServicesCentre, TheEmployerIdIsTheCompanysAndAnIdIsCheckedWhole)
{
    // No company and a company without an employer id both give the empty text, not an error.
    EXPECT_EQ(TakeTask(GetEIN()), "");
    OpenCompany();
    EXPECT_EQ(TakeTask(GetEIN()), "");
    SetPref("EmpID", "12-3456789");
    EXPECT_EQ(TakeTask(GetEIN()), "12-3456789");

    // Nine digits are needed, either unbroken or with a hyphen after the second. A digit too few
    // or too many, a hyphen elsewhere, all zeros, the empty text and null are refused.
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
        {"12-3456789", true}, {"123456789", true},   {"", false},           {nullptr, false},
        {"12-345678", false}, {"1-23456789", false}, {"00-0000000", false}, {"12-34567890", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidEIN(const_cast<char*>(text)), valid) << (text ? text : "<null>");
}

TEST_F(ServicesCentre, ThePermissionIsTheUsersRightToTheCentre)
{
    OpenCompany();
    EXPECT_TRUE(IsUserHasPermission());
    // The number denied here is the one the permission call passes as its first argument, so the
    // refusal comes from this feature.
    DenyFeature(static_cast<ProgramFeature>(66));
    EXPECT_FALSE(IsUserHasPermission());
    EXPECT_THAT(LastCallTo("FeaturePermissionAvailableWithoutDelayedMsg"), ElementsAre("66", "0", "1", "0"));
}

// Registrations add up and are used up: two of them give two unloads at one close, and the second
// close adds none.
TEST_F(ServicesCentre, EachRegistrationFreesTheServicesAtTheNextCloseOnly)
{
    OpenCompany();
    RegisterSystemCloseNotifier();
    RegisterSystemCloseNotifier();
    CloseCompany();
    EXPECT_EQ(The<standin::ServicesCentre>().unloads, 2);
    EXPECT_FALSE(The<standin::ServicesCentre>().servicesLoaded);

    OpenCompany();
    CloseCompany();
    EXPECT_EQ(The<standin::ServicesCentre>().unloads, 2);
}

TEST_F(ServicesCentre, TheWindowsCallsReachItWithTheirArguments)
{
    const HWND window = LaunchDuziVaduCenter(nullptr, 1, 2, 300, 400);
    EXPECT_EQ(window, WindowNamed("DuziVaduWindow::Launch"));

    Util::TString first("payroll"), second("https://services.example/pay"), third("");
    LaunchService(first, second, third);
    EXPECT_THAT(LastCallTo("DuziVaduWindow::LaunchService"),
                ElementsAre("payroll", "https://services.example/pay", ""));

    // The ampersand reaches the window as it was given, so this path does not encode its data.
    SetDuziVaduData("<Company>Ann & Co</Company>");
    HandleMorvToDuziVaduNotification("PAYROLL_CHANGED");
    EXPECT_EQ(The<standin::ServicesCentre>().companyData, "<Company>Ann & Co</Company>");
    EXPECT_THAT(The<standin::ServicesCentre>().notifications, ElementsAre("PAYROLL_CHANGED"));

    // The rectangle is filled through the pointer from the entry with the same index, here 2.
    The<standin::ServicesCentre>().ftuRects[2] = CRect(10, 20, 110, 70);
    CRect rect;
    GetFtuRect(2, &rect);
    EXPECT_EQ(rect.right, 110);

    // Leaves only the next four calls in the journal, so the order can be compared as a complete
    // list.
    ClearJournal();
    RefreshMyCompany();
    RefreshSignInName();
    UnloadDuzivadu();
    UnloadDuzivaduServices();
    EXPECT_THAT(CallOrder({"DuziVaduWindow::"}),
                ElementsAre("DuziVaduWindow::RefreshMyCompany", "DuziVaduWindow::RefreshSignInName",
                            "DuziVaduWindow::CloseDuzivadu", "DuziVaduWindow::UnloadServices"));
}

TEST_F(ServicesCentre, TheCentresUsageEventsKeepTheirIds)
{
    TrackEISLayerUsage("eis");
    TrackDuziVaduGenSvcsUsage("general");
    TrackDuziVaduOrbixApps("apps");
    TrackDuziVaduFingerprintsUsage("prints");
    // The other calls record a text, while this one records its number, kept with its sign as "-5"
    // and marked as numeric.
    TrackMorvDuziVaduEvents(-5);
    EXPECT_THAT(UsageEvents(), ElementsAre(UsageEvent{207, "eis"}, UsageEvent{208, "general"}, UsageEvent{210, "apps"},
                                           UsageEvent{213, "prints"}, UsageEvent{60, "-5", UsageEvent::Number}));
}

// Journal names of the two ways to sign in. The tests use them both to script an answer and to
// count the calls.
constexpr const char* kPreSignIn = "QuickSetupWindow::LaunchPreROAForm";
constexpr const char* kPrompt = "MorvIdentityManagerCPPWrapper::Login";

// The screen or the prompt signs the user in, as the user would, and answers as given.
void SignInOn(const char* call, bool answer)
{
    // Signing in and answering are separate on purpose: with answer false the user still ends up
    // signed in, so a test can see which of the two decides.
    OnCall(call, [answer](const Values&) -> Values {
        SignIn("iam-3", "auth-3");
        return {answer};
    });
}

// A header that is already there ends the matter, so neither the screen nor the prompt may be
// called.
TEST_F(ServicesCentre, AUserWithAHeaderIsAskedNothing)
{
    OpenCompanyWithRealms("", "", "");
    SignIn("iam-3", "auth-3");
    EXPECT_TRUE(AuthorizeUser());
    EXPECT_EQ(CallCount(kPreSignIn) + CallCount(kPrompt), 0u);
}

TEST_F(ServicesCentre, WithARealmTheUserIsPromptedAndAHeaderAfterwardsDecides)
{
    OpenCompanyWithRealms("4620", "", "");
    // The prompt answers false but signs the user in, and the header found afterwards makes the
    // result true.
    SignInOn(kPrompt, false);
    EXPECT_TRUE(AuthorizeUser());
    EXPECT_THAT(LastCallTo(kPrompt), ElementsAre("false", "true", "false", "false", "PPPReports"));
    EXPECT_EQ(CallCount(kPreSignIn), 0u);

    // Removes the header, so that from here on the prompt's own answer decides, first true and
    // then false.
    SignOut();
    OnCall(kPrompt, [](const Values&) -> Values { return {true}; });
    EXPECT_TRUE(AuthorizeUser()) << "the prompt's answer stands without a header";
    Script(kPrompt, false);
    EXPECT_FALSE(AuthorizeUser());
}

TEST_F(ServicesCentre, WithoutARealmThePreSignInScreenIsShown)
{
    OpenCompanyWithRealms("", "", "");
    // As with the prompt, the screen answers false here and the header it leaves behind gives the
    // user access.
    SignInOn(kPreSignIn, false);
    EXPECT_TRUE(AuthorizeUser());
    const Texts shown = LastCallTo(kPreSignIn);
    // The screen takes the texts as the identity area hands them on: the first, the source, the "0".
    EXPECT_THAT(std::vector(shown.begin() + 1, shown.end()),
                ElementsAre("", "PPPReports", "0", "true", "false", "true", "false", "", "true"));
    EXPECT_EQ(CallCount(kPrompt), 0u);

    SignOut();
    Script(kPreSignIn, false);
    EXPECT_FALSE(AuthorizeUser());
}

// The exception does not reach the caller: its text is appended to the logged message, and the
// user is refused.
TEST_F(ServicesCentre, ASignInThatThrowsIsLoggedAndRefused)
{
    OpenCompanyWithRealms("", "", "");
    Fail("GetCurrentWindow", Fault::Exception);
    EXPECT_FALSE(AuthorizeUser());
    EXPECT_THAT(LoggedErrors(), Contains("PPPForgiveness::AuthorizeUser::Failed to Authorize User : injected fault"));
}

// The first tile fails its condition, so a read has to go on to the second and passes through both
// rejection and success.
void AddTwoTiles()
{
    SetVariable("HasPayroll", true);
    AddTile("false", "<Tile text=\"Off\"/>");
    AddTile("HasPayroll", "<Tile text=\"On\" subscribed=\"1\"/>");
}

void ReadTile()
{
    // Too small for the whole tile, so the sweep also goes through the cutting of the text.
    char buffer[64];
    int size = sizeof buffer;
    GetDuzivaduServiceInfo(kModule, buffer, &size);
}

// The realm "4620" leads to the prompt, which signs the user in, so without a fault the sign-in
// runs to its end.
void ArrangeSignIn()
{
    OpenCompanyWithRealms("4620", "", "");
    SignInOn(kPrompt, true);
}

void SignInForReports()
{
    AuthorizeUser();
}

void AddOneVariable()
{
    // The value has a space and an ampersand, so the encoding is part of the sweep.
    SetVariable("Company.Industry", std::string("Food & Drink"));
}

void ReadQueryParams()
{
    TakeTask(GetQueryParamsForFP());
}

FAULT_SWEEP(ServicesCentre, {.name = "ReadTile", .arrange = AddTwoTiles, .act = ReadTile},
            {.name = "SignInForReports", .arrange = ArrangeSignIn, .act = SignInForReports},
            // Every one of the fixed variables is asked for, and the export lets the evaluator's exceptions through.
            {.name = "QueryParams", .arrange = AddOneVariable, .act = ReadQueryParams, .mayThrow = true});

} // namespace
