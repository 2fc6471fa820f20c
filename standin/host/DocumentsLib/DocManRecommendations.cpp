#include "platform/host/DocumentsLib/DocManRecommendations.h"

#include "standin/control/Calls.h"
#include "standin/control/Documents.h"
#include "standin/control/Users.h"

using namespace standin;

namespace {

Util::TString Text(const std::string& name)
{
    const auto& texts = The<DocumentStore>().advice.texts;
    const auto found = texts.find(name);
    return found == texts.end() ? Util::TString() : Util::TString(found->second);
}

} // namespace

int DocManRecommendations::GenerateRecommendationData()
{
    const int result =
        Ask("DocManRecommendations::GenerateRecommendationData").Or(The<DocumentStore>().advice.result, -1);
    m_generated = result >= 0;
    return result;
}

Util::TString DocManRecommendations::GetPageHeaderTitle() const
{
    return m_generated ? Text("headerTitle") : Util::TString();
}

Util::TString DocManRecommendations::GetPageHeaderSubTitle() const
{
    return m_generated ? Text("headerSubTitle") : Util::TString();
}

RecommendationPaneContent DocManRecommendations::GetRecommendationPaneContent() const
{
    if (!m_generated)
        return {};
    return {.titleAction = Text("R.titleAction"),
            .title = Text("R.title"),
            .suggestion = Text("R.suggestion"),
            .usageStatisticsOD = Text("R.usageStatisticsOD"),
            .usageStatisticsSD = Text("R.usageStatisticsSD"),
            .usageInterpretationVisibility = Text("R.usageInterpretationVisibility"),
            .bulletText1 = Text("R.bulletText1"),
            .bulletText2 = Text("R.bulletText2"),
            .bulletText3 = Text("R.bulletText3"),
            .action = Text("R.action"),
            .buttonText = Text("R.buttonText"),
            .buttonLabelText = Text("R.buttonLabelText")};
}

AlternatePaneContent DocManRecommendations::GetAlternatePaneContent() const
{
    if (!m_generated)
        return {};
    return {.titleAction = Text("A.titleAction"),
            .title = Text("A.title"),
            .bulletText1 = Text("A.bulletText1"),
            .bulletText2 = Text("A.bulletText2"),
            .bulletText3 = Text("A.bulletText3"),
            .action = Text("A.action"),
            .buttonText = Text("A.buttonText"),
            .buttonLabelText = Text("A.buttonLabelText")};
}

bool DocManRecommendations::AreOrbixAndMorvUsersAdmin()
{
    return Ask("DocManRecommendations::AreOrbixAndMorvUsersAdmin")
        .Or(The<DocumentStore>().onlineUserIsAdmin && CurrentUser().admin);
}
