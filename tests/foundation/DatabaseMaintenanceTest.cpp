#include "standin/control/Company.h"
#include "standin/control/Log.h"
#include "standin/control/MessageLoop.h"
#include "tessara/foundation.h"
#include "tests/support/FaultSweep.h"

namespace {

using DatabaseMaintenance = HostTest;

constexpr const char* kIndexing = "SearchIndex::StartSearchIndexing";
constexpr const char* kAdr = "ADRInterop::StartADR";

void Request(WORD size, std::string message)
{
    DBMessageHandler(1, size, message.data());
}

TEST_F(DatabaseMaintenance, TheFirstSizeCharactersNameTheRunAndIndexingIsAskedAboutFirst)
{
    struct Case
    {
        WORD size;
        const char* message;
        const char* started; // null: neither
    };
    const Case cases[] = {
        {10, "doindexing", kIndexing}, {5, "DOADR", kAdr},           {2, "DOADR", kIndexing},
        {0, "anything", kIndexing},    {4, "doAdX", kAdr},           {5, "DOADX", nullptr},
        {40, "DOINDEXING", kIndexing}, {11, "DOINDEXINGS", nullptr}, {3, "", nullptr},
    };
    OpenCompany();
    for (const auto& [size, message, started] : cases)
    {
        ClearJournal();
        Request(size, message);
        EXPECT_EQ(PendingMessages(), 1u);
        EXPECT_THAT(CallOrder({"SearchIndex::", "ADRInterop::"}), IsEmpty()) << "it waits for the loop";
        PumpMessages();
        const Texts expected = started ? Texts{started} : Texts{};
        EXPECT_EQ(CallOrder({"SearchIndex::", "ADRInterop::"}), expected) << size << " " << message;
        if (started)
        {
            EXPECT_THAT(LastCallTo(started), ElementsAre("C:\\Companies\\Company.mvw"));
        }
    }
}

TEST_F(DatabaseMaintenance, TheRunTakesTheFileThatIsOpenWhenTheMessageIsProcessed)
{
    Request(5, "DOADR");
    OpenCompany();
    The<CompanyState>().path = "C:\\Companies\\Caf\xE9.mvw";
    Request(5, "DOADR");
    Script("IDBFileMgr::GetFilePath", "");
    PumpMessages();
    EXPECT_THAT(CallsTo(kAdr), ElementsAre(ElementsAre("<null>"), ElementsAre("<null>")));
    ClearFaults();

    CloseCompany();
    Request(5, "DOADR");
    PumpMessages();
    EXPECT_EQ(CallCount(kAdr), 2u) << "without a company the request is dropped";
}

TEST_F(DatabaseMaintenance, AnAccentedPathReachesTheRunUnchanged)
{
    OpenCompany();
    The<CompanyState>().path = "C:\\Companies\\Caf\xE9.mvw";
    Request(10, "DOINDEXING");
    PumpMessages();
    EXPECT_THAT(LastCallTo(kIndexing), ElementsAre("C:\\Companies\\Caf\xE9.mvw"));
}

TEST_F(DatabaseMaintenance, ALongMessageIsCutToTheBufferAndLogged)
{
    OpenCompany();
    Request(2000, "DOINDEXING" + std::string(1990, 'x'));
    EXPECT_THAT(Logged(Util::kLogWarning), ElementsAre("Message size if greater than the max buffer size"));
    EXPECT_EQ(The<standin::Log>().lines.back().function, "DBMsgCallbackAppMsg::DBMsgCallbackAppMsg");
    ASSERT_EQ(PendingMessages(), 1u);
    PumpMessages();
    EXPECT_EQ(CallCount(kIndexing), 0u);

    Request(1023, std::string(1023, 'y'));
    EXPECT_THAT(Logged(Util::kLogWarning), SizeIs(1)) << "1023 characters fit";
    PumpMessages();
}

void RequestBoth()
{
    Request(10, "DOINDEXING");
    Request(5, "DOADR");
    PumpMessages();
}

FAULT_SWEEP(DatabaseMaintenance,
            {.name = "IndexingAndAdr", .arrange = OpenCompany, .act = RequestBoth, .mayThrow = true});

} // namespace
