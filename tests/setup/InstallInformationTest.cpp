#include "standin/control/Application.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

using InstallInformation = HostTest;

TEST_F(InstallInformation, TheDateAndVersionAreTheHosts)
{
    The<Installation>().majorVersion = 35;
    EXPECT_EQ(GetMorvVersion(), 35);
    EXPECT_EQ(TakeLocal(GetMorvInstallDate()), "01/02/2023");
    The<Application>().installDate = 0;
    EXPECT_EQ(GetMorvInstallDate(), nullptr);
}

TEST_F(InstallInformation, OnlyTheFirstCharacterOfTheSurveyMarkCounts)
{
    SetIniValue("SURVEY", "SURVEYISDONE", "1");
    EXPECT_EQ(GetSurveyStatus(), 0u) << "the data ini is another file";
    for (const auto& [mark, status] : {std::pair{"1", 1u}, {"10", 1u}, {"01", 0u}, {"yes", 0u}})
    {
        PutFile(The<Installation>().dataDirectory + "MorvInfo.dat", std::string("[SURVEY]\r\nSURVEYISDONE=") + mark);
        EXPECT_EQ(GetSurveyStatus(), status) << mark;
    }
}

TEST_F(InstallInformation, AWorkflowIsOnOnlyForTheValueOne)
{
    EXPECT_FALSE(IsInstallUpgraderWorkflow());
    SetIniValue("InstallMigrator", "Upgrader", "1");
    SetIniValue("InstallMigrator", "MigrationFlowEnabled", "2");
    EXPECT_TRUE(IsInstallUpgraderWorkflow());
    EXPECT_FALSE(IsInstallMigratorWorkflow());
    SetIniValue("InstallMigrator", "MigrationFlowEnabled", "1");
    EXPECT_TRUE(IsInstallMigratorWorkflow());

    const char* fileLine = "IsInstallUpgraderWorkflow: DataFileName: morvw.ini";
    EXPECT_THAT(LoggedErrors(), ElementsAre(fileLine, "IsInstallUpgraderWorkflow: retValue = False", fileLine,
                                            "IsInstallUpgraderWorkflow: retValue = True"));
}

TEST_F(InstallInformation, TheEnvironmentIsProductionUnlessConfigured)
{
    EXPECT_EQ(TakeLocal(ReadMigratorEnvConfigString()), "Production");
    SetIniValue("InstallMigrator", "Environment", "Staging-for-the-north-region");
    EXPECT_EQ(TakeLocal(ReadMigratorEnvConfigString()), "Staging-for-the-nor");
    SetIniValue("InstallMigrator", "Environment", "");
    EXPECT_EQ(ReadMigratorEnvConfigString(), nullptr);
}

FAULT_SWEEP(InstallInformation, {.name = "Texts",
                                 .act =
                                     [] {
                                         TakeLocal(GetMorvInstallDate());
                                         TakeLocal(ReadMigratorEnvConfigString());
                                     },
                                 .mayThrow = true});

} // namespace
