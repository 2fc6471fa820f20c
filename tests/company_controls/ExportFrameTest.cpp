/*
 * Runs throwing bodies inside the guard that surrounds the exports and checks the logged line and
 * the value returned, then checks how a document is written as text.
 */
#include "src/company_controls/intercompany/ExportFrame.h"
#include "tests/support/HostTest.h"

#include <boost/property_tree/ptree.hpp>

namespace {

using ExportFrame = HostTest;

// One kind of catching, one exception and the line that the two should give.
struct FrameCase
{
    MECatch catches;
    std::function<void()> thrower;
    std::string logged;
};

TEST_F(ExportFrame, EachExportNamesTheKindsOfExceptionItTellsApart)
{
    // A property tree error is also a standard exception, so it is logged as a plain exception
    // where trees are not told apart, and as a generic one where nothing is.
    const auto tree = [] { throw boost::property_tree::ptree_bad_data("no such key", 7); };
    const auto standard = [] { throw std::runtime_error("broken"); };
    const auto other = [] { throw 42; };
    const std::vector<FrameCase> cases = {
        {MECatch::TreeAndStandard, tree, "MULTIENTITY_ERROR::Exiting Get, due to ptree exception: no such key"},
        {MECatch::TreeAndStandard, standard, "MULTIENTITY_ERROR::Exiting Get, due to exception: broken"},
        {MECatch::TreeAndStandard, other, "MULTIENTITY_ERROR::Exiting Get, due to generic exception"},
        {MECatch::Standard, tree, "MULTIENTITY_ERROR::Exiting Get, due to exception: no such key"},
        {MECatch::Any, standard, "MULTIENTITY_ERROR::Exiting Get, due to generic exception"},
    };
    for (const auto& [catches, thrower, logged] : cases)
    {
        The<standin::Log>().lines.clear();
        EXPECT_EQ(Guarded(kMESucceeded, MultiEntityComplaint("Get", catches),
                          [&] {
                              thrower();
                              // Never reached; it gives the body its int result, so the value
                              // compared can only be the guard's neutral one.
                              return 0;
                          }),
                  kMESucceeded);
        EXPECT_THAT(LoggedErrors(), ElementsAre(logged));
    }
}

TEST_F(ExportFrame, AnEmptyDocumentIsABracePair)
{
    boost::property_tree::ptree document;
    EXPECT_EQ(MultiEntityJson(document), "{}\n");
    document.put("key", "Café");
    EXPECT_EQ(MultiEntityJson(document), "{\"key\":\"Café\"}\n");
}

} // namespace
