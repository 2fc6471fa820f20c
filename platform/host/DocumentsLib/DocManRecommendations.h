#pragma once

// The host's advice on whether to keep documents online or move them to local storage.

#include "platform/host/UtilitiesLib/TString.h"

struct RecommendationPaneContent
{
    Util::TString titleAction;
    Util::TString title;
    Util::TString suggestion;
    Util::TString usageStatisticsOD;
    Util::TString usageStatisticsSD;
    Util::TString usageInterpretationVisibility;
    Util::TString bulletText1;
    Util::TString bulletText2;
    Util::TString bulletText3;
    Util::TString action;
    Util::TString buttonText;
    Util::TString buttonLabelText;
};

struct AlternatePaneContent
{
    Util::TString titleAction;
    Util::TString title;
    Util::TString bulletText1;
    Util::TString bulletText2;
    Util::TString bulletText3;
    Util::TString action;
    Util::TString buttonText;
    Util::TString buttonLabelText;
};

class DocManRecommendations
{
public:
    // Below 0 when there is no advice to give; the texts are then empty.
    int GenerateRecommendationData();

    Util::TString GetPageHeaderTitle() const;
    Util::TString GetPageHeaderSubTitle() const;
    RecommendationPaneContent GetRecommendationPaneContent() const;
    AlternatePaneContent GetAlternatePaneContent() const;

    // Whether both the online service's user and the company file's user are administrators.
    static bool AreOrbixAndMorvUsersAdmin();

private:
    bool m_generated = false;
};
