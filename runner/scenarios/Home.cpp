// The smaller things of the home page: the insights tab, the facts and the product's version, the recommendations
// and the sticky note, each as the host or its window would use it.

#include "runner/Scenario.h"
#include "standin/control/Facts.h"
#include "standin/control/Recommendations.h"
#include "standin/control/StickyNote.h"
#include "standin/control/Windows.h"
#include "tessara/centres.h"

using namespace runner;
using namespace standin;

namespace {

void ShowInsights()
{
    Require(CallCount("HomePageInsightsWindow::CoFileOpened") == 1, "the insights tab to hear of the opening");
    Require(BRIDGE(LaunchHomePageInsights)(MainWindow(), 0, 0, 800, 300), "the insights tab");
    // The permission is the last argument of the recorded launch call, as text; it changes only
    // the sentence printed.
    const bool permitted = LastCallTo("HomePageInsightsWindow::LaunchHomePageInsightsTab").back() == "true";
    Say(std::string("The insights tab opens; the owner ") + (permitted ? "may" : "may not") + " see insights.");

    // Stored in lower case and asked for with capitals, so the lookup must ignore case. The query
    // passes false, so a true answer cannot be that argument handed back.
    BRIDGE(ComponentIsMaximized)("home", "sales", true);
    Require(BRIDGE(IsComponentMaximized)("Home", "Sales", false), "the sales widget to stay maximised");
    Say("The sales widget is maximised, and stays so for this user.");
}

void ShowFacts()
{
    The<FactsEngine>().facts = {{"FundingEligible", "true"}, {"EmployeeCount", "4"}};
    std::map<std::string, std::string> facts;
    BRIDGE(GetAllFacts)(facts);
    std::vector<Texts> rows;
    // The map sorts by name, so EmployeeCount is printed first although it was set second.
    for (const auto& [name, value] : facts)
        rows.push_back({name, value});
    Say("The facts engine knows:");
    PrintTable({"Fact", "Value"}, rows);

    char version[64];
    BRIDGE(GetMorvVersionInfo)(version, sizeof version);
    Say(std::string("The product calls itself \"") + version + "\".");
}

// The runner reaches the library only through dlopen, so it has none of the classes' type information, which the
// sanitizers' checks of virtual calls would want.
__attribute__((no_sanitize("vptr"))) void ShowRecommendations()
{
    AddRecommendation("HomePage", {.id = "payroll", .content = "Pay your team in minutes", .score = 0.9F});
    AddRecommendation("HomePage", {.id = "capital", .content = "A loan for the busy season", .score = 0.4F});
    // Two recommendations have been added, but the engine must have started just once.
    Require(The<RecommendationEngine>().initializations == 1, "the engine to start once the file had opened");

    IRecommendationLibNative* library = BRIDGE(CreateRecLibrary)("HomePage");
    std::vector<Recommendation*> found;
    library->GetRecommendations(found);
    // Deleted before the results are used, because the recommendations have to outlive the library
    // that returned them.
    delete library;
    std::vector<Texts> rows;
    // Four characters keep two decimals of these scores: 0.9 is written "0.900000" and cut to
    // "0.90".
    for (Recommendation* recommendation : found)
        rows.push_back({recommendation->GetId(), recommendation->GetContent(),
                        std::to_string(recommendation->GetScore()).substr(0, 4)});
    Say("Recommended on the home page, by a library that is already gone:");
    PrintTable({"Id", "Content", "Score"}, rows);
    Require(rows.size() == 2, "both recommendations");
    found.front()->OnClick();
    Say("The user clicks on " + found.front()->GetId() + ".");
    // The caller owns the results and deletes them after the last use of `found`.
    for (Recommendation* recommendation : found)
        delete recommendation;
}

void ShowStickyNote()
{
    Require(BRIDGE(LaunchStickyNoteUI)(MainWindow(), 10, 10, 200, 150), "the sticky note");
    CallBack("RegisterForStickyNoteLoadDataCommandEvent");
    CallBack("RegisterForStickyNoteSetPosition");
    const auto& note = The<StickyNote>();
    // Both values are optional, and this check is what permits the dereferences below.
    Require(note.note == "TBD" && note.position, "the note's text and place");
    Say("The sticky note reads \"" + *note.note + "\" and lies over the main window, " +
        std::to_string(note.position->width) + " by " + std::to_string(note.position->height) + ".");
}

void PlayHome()
{
    ShowInsights();
    ShowFacts();
    ShowRecommendations();
    ShowStickyNote();
}

const Scenario kHome("home", PlayHome);

} // namespace
