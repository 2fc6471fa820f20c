#include "standin/control/Recommendations.h"
#include "platform/interop/Recommendations.h"
#include "standin/control/Company.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

#include <memory>

namespace {

using Recommendations = HostTest;

using Library = std::unique_ptr<IRecommendationLibNative>;
using Owned = std::vector<std::unique_ptr<Recommendation>>;

Owned Take(std::vector<Recommendation*> recommendations)
{
    return {recommendations.begin(), recommendations.end()};
}

Owned RecommendationsOf(const std::string& name)
{
    std::vector<Recommendation*> recommendations;
    Library(CreateRecLibrary(name))->GetRecommendations(recommendations);
    return Take(recommendations);
}

TEST_F(Recommendations, EachReadsTheManagedOneThatItOwns)
{
    AddRecommendation("Home", {.id = "payroll",
                               .action = "morvw:payroll",
                               .content = "Pay your team",
                               .creative = "banner",
                               .product = "Payroll",
                               .feedbackUri = "https://feedback.example/1",
                               .key = "k1",
                               .imagePath = "pay.png",
                               .visibility = "Visible",
                               .toolTip = "Caf\xE9",
                               .position = "2",
                               .score = 0.75F,
                               .takeover = true});
    const Owned found = RecommendationsOf("Home");
    ASSERT_THAT(found, SizeIs(1));
    Recommendation& payroll = *found.front();

    EXPECT_EQ(payroll.GetId(), "payroll");
    EXPECT_EQ(payroll.GetAction(), "morvw:payroll");
    EXPECT_EQ(payroll.GetContent(), "Pay your team");
    EXPECT_EQ(payroll.GetCreative(), "banner");
    EXPECT_EQ(payroll.GetProduct(), "Payroll");
    EXPECT_EQ(payroll.GetFeedbackUri(), "https://feedback.example/1");
    EXPECT_EQ(payroll.GetKey(), "k1");
    EXPECT_EQ(payroll.GetImagePath(), "pay.png");
    EXPECT_EQ(payroll.GetVisibility(), "Visible");
    EXPECT_EQ(payroll.GetToolTip(), "Caf\xE9");
    EXPECT_EQ(payroll.GetPosition(), "2");
    EXPECT_FLOAT_EQ(payroll.GetScore(), 0.75F);
    EXPECT_TRUE(payroll.GetTakeover());
    payroll.OnClick();
    EXPECT_EQ(The<RecommendationEngine>().objects.begin()->second.clicks, 1);
}

TEST_F(Recommendations, TheyAreAppendedAndOutliveTheirLibrary)
{
    for (const char* id : {"a", "b"})
        AddRecommendation("Home", {.id = id});
    AddRecommendation("Other", {.id = "first"});

    std::vector<Recommendation*> list;
    Library(CreateRecLibrary("Other"))->GetRecommendations(list);
    Library home(CreateRecLibrary("Home"));
    home->GetRecommendations(list);
    Library(CreateRecLibrary("Empty"))->GetRecommendations(list);
    home.reset();
    const Owned owned = Take(list);

    Texts ids;
    for (const auto& recommendation : owned)
        ids.push_back(recommendation->GetId());
    EXPECT_THAT(ids, ElementsAre("first", "a", "b"));
    EXPECT_THAT(CallsTo("RecommendationLibInterop::GetRecommendations"),
                ElementsAre(Texts{"Other"}, Texts{"Home"}, Texts{"Empty"}));
}

TEST_F(Recommendations, DeletingOneDeletesItsManagedRecommendationOnce)
{
    AddRecommendation("Home", {.id = "a"});
    AddRecommendation("Home", {.id = "b"});
    Owned owned = RecommendationsOf("Home");
    owned.front().reset();
    EXPECT_THAT(CallsTo("RecommendationInterop::~RecommendationInterop"), ElementsAre(Texts{"a"}));
    owned.clear();
    EXPECT_EQ(CallCount("RecommendationInterop::~RecommendationInterop"), 2u);
}

TEST_F(Recommendations, TheManagedObjectsCopyWhatTheyHold)
{
    AddRecommendation("Home", {.id = "a"});
    RecommendationLibInterop home("Home");
    RecommendationLibInterop copy(home);
    RecommendationLibInterop other("Other");
    other = copy;
    other = other;

    std::vector<RecommendationInterop*> found;
    other.GetRecommendations(found);
    ASSERT_THAT(found, SizeIs(1));
    const std::unique_ptr<RecommendationInterop> original(found.front());
    {
        const RecommendationInterop held(*original);
        EXPECT_EQ(held.GetId(), "a");
    }
    EXPECT_EQ(original->GetId(), "a");
}

TEST_F(Recommendations, TheEngineStartsEachTimeAFileHasFinishedOpening)
{
    Send<CNotifyDataOpenSystem>();
    EXPECT_EQ(The<RecommendationEngine>().initializations, 0);
    OpenCompany();
    CloseCompany();
    OpenCompany();
    EXPECT_EQ(The<RecommendationEngine>().initializations, 2);
}

FAULT_SWEEP(Recommendations,
            {.name = "Library",
             .arrange = [] { AddRecommendation("Home", {.id = "a"}), AddRecommendation("Home", {.id = "b"}); },
             .act =
                 [] {
                     for (const auto& recommendation : RecommendationsOf("Home"))
                         recommendation->OnClick();
                 },
             .mayThrow = true});

} // namespace
