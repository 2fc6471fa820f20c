/*
 * Checks the settings behind the tracker's panels and features. Each panel's visibility is kept as
 * text in a user preference, so the tests go both ways: through the setter to the stored text, and
 * from text written by hand to the getter. The feature switches follow company preferences, and
 * the ini switch follows the first character of its value.
 */
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Preferences.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"

namespace {

using IncomeTrackerPanels = HostTest;

// Ties a preference key to its getter and setter, so one loop can put the three panels through the
// same checks.
struct Panel
{
    const char* key;
    int (*get)();
    void (*set)(int);
};

const Panel kPanels[] = {
    {"Estimate", GetEstPanelVisibilityStatus, SetEstPanelVisibilityStatus},
    {"SalesOrder", GetSOPanelVisibilityStatus, SetSOPanelVisibilityStatus},
    {"TimeAndExpense", GetTimeAndExpensePanelVisibilityStatus, SetTimeAndExpensePanelVisibilityStatus},
};

TEST_F(IncomeTrackerPanels, EachPanelKeepsTheUsersChoice)
{
    OpenCompany();
    for (const Panel& panel : kPanels)
    {
        EXPECT_EQ(panel.get(), 1) << panel.key << ": never chosen";
        // Only 0 and 1 are stored as given. Setting 5 or -1 stores an empty text, which then reads
        // as hidden, unlike a preference that was never written.
        const std::pair<int, const char*> choices[] = {{0, "0"}, {1, "1"}, {5, ""}, {-1, ""}};
        for (const auto& [value, stored] : choices)
        {
            panel.set(value);
            EXPECT_EQ(UserPreference(panel.key), stored) << panel.key << " " << value;
            EXPECT_EQ(panel.get(), value == 1 ? 1 : 0) << panel.key << " " << value;
        }
        // A text that starts with a number other than 0 reads as shown: "07" counts as 7 and "1x"
        // as 1.
        for (const char* written : {"2", "-1", "07", "1x"})
        {
            SetUserPreference(panel.key, written);
            EXPECT_EQ(panel.get(), 1) << panel.key << " " << written;
        }
        SetUserPreference(panel.key, "none");
        EXPECT_EQ(panel.get(), 0) << panel.key << ": no number reads as 0";
    }
    // Each panel has a key of its own.
    SetEstPanelVisibilityStatus(0);
    // The opposite value is set second. With a shared key it would overwrite the first, and the
    // estimate panel would read 1.
    SetSOPanelVisibilityStatus(1);
    EXPECT_EQ(GetEstPanelVisibilityStatus(), 0);
    EXPECT_EQ(GetSOPanelVisibilityStatus(), 1);
}

// There are no user preferences to read yet, and the getters fall back to shown.
TEST_F(IncomeTrackerPanels, WithoutACompanyEveryPanelShows)
{
    for (const Panel& panel : kPanels)
        EXPECT_EQ(panel.get(), 1) << panel.key;
}

TEST_F(IncomeTrackerPanels, TheFeatureSwitches)
{
    EXPECT_EQ(IsTimeTrackingEnabled(), 0);
    EXPECT_EQ(IsSalesOrderEnabled(), 0);
    OpenCompany();
    SetPref("TimeTracking", true);
    SetPref("SalesOrderEnableFlag", true);
    EXPECT_EQ(IsTimeTrackingEnabled(), 1);
    EXPECT_EQ(IsSalesOrderEnabled(), 1);
    SetPref("TimeTracking", false);
    // Estimating is switched on while sales orders go off, to show that the one does not bring the
    // other along.
    SetPref("Estimating", true);
    SetPref("SalesOrderEnableFlag", false);
    EXPECT_EQ(IsTimeTrackingEnabled(), 0);
    EXPECT_EQ(IsSalesOrderEnabled(), 0);
}

// Only the very first character counts, so "01" is off, while "  0" is on because it begins with a
// blank.
TEST_F(IncomeTrackerPanels, ADataIniSwitchIsOnUnlessItBeginsWithZero)
{
    const std::pair<const char*, bool> values[] = {
        {"1", true}, {"10", true}, {"0", false}, {"01", false}, {"", true}, {"false", true}, {"  0", true},
    };
    // A key that is absent is off, although a key with an empty value is on. The same holds below
    // for a known key in another section.
    EXPECT_FALSE(ReadConfigIni("MISC", "NoSuchKey"));
    for (const auto& [value, on] : values)
    {
        The<Configuration>().dataIni["MISC"]["Switch"] = value;
        EXPECT_EQ(ReadConfigIni("MISC", "Switch"), on) << '"' << value << '"';
    }
    EXPECT_FALSE(ReadConfigIni("Other", "Switch"));
}

// The getters' results are dropped on purpose; the sweep is about the calls themselves.
FAULT_SWEEP(IncomeTrackerPanels, {.name = "Settings",
                                  .arrange = [] { OpenCompany(); },
                                  .act =
                                      [] {
                                          for (const Panel& panel : kPanels)
                                          {
                                              panel.set(0);
                                              static_cast<void>(panel.get());
                                          }
                                          static_cast<void>(IsTimeTrackingEnabled());
                                          static_cast<void>(IsSalesOrderEnabled());
                                          static_cast<void>(ReadConfigIni("MISC", "Switch"));
                                      },
                                  .mayThrow = true});

} // namespace
