#include "src/inventory/printing/FulfilmentQuantities.h"
#include "standin/control/Assertions.h"
#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Log.h"
#include "standin/control/Printing.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

#include <map>

using testing::Pair;

namespace {

using Quantities = std::map<LONG, double>;

// Two open sales orders: 11 and 12 are the lines of the first, 21 of the second.
struct Orders
{
    Orders()
    {
        OpenCompany();
        const int stone = AddItem({.name = "Stone", .type = ItemType::Inventory});
        const int ada = AddCustomer({.name = "Ada"});
        // Each line orders 5 of the same item, which the worksheet later shows as -5.
        auto line = [&](ULONG id) {
            return TransactionLine{.id = id, .item = stone, .quantity = BalType::FromCents(500)};
        };
        first = AddTransaction(
            {.type = TViewType::SalesOrder, .number = "SO-1", .name = ada, .lines = {line(11), line(12)}});
        second = AddTransaction({.type = TViewType::SalesOrder, .number = "SO-2", .name = ada, .lines = {line(21)}});
    }

    ULONG first = 0;
    ULONG second = 0;
};

// Keeps the forms printed through the named function, in the order of printing, so that forms from
// another path do not count.
std::vector<PrintedForm> PrintedBy(const std::string& how)
{
    std::vector<PrintedForm> printed;
    for (const PrintedForm& form : The<Printing>().printed)
        if (form.how == how)
            printed.push_back(form);
    return printed;
}

std::vector<ULONG> ReceiveListsPrinted()
{
    std::vector<ULONG> recNums;
    for (const PrintedForm& form : PrintedBy("CFormStyle::PrintBulkReceiveListPOs"))
    {
        // Checked here so that each test that collects receive lists also checks their layout.
        EXPECT_EQ(form.code, 44) << "the receive list's layout";
        recNums.push_back(form.recNum);
    }
    return recNums;
}

class FulfilmentPrinting : public HostTest
{
protected:
    // Puts a form with a style in front, since the receive lists are printed through it. One test
    // replaces it by a form without a style.
    FulfilmentPrinting() { OpenForm(&m_style); }

    SalesFormStyle m_style;
};

TEST_F(FulfilmentPrinting, ReceiveListsPrintTheNumbersOfTheTextThroughTheFrontForm)
{
    OpenCompany();
    // Empty parts are skipped, but a part that is no number counts as 0 and is still printed.
    // 99999999999 is too large and becomes 2147483647.
    const std::pair<const char*, std::vector<ULONG>> cases[] = {
        {"12,,15", {12, 15}}, {",,", {}}, {"", {}}, {"7,x,9", {7, 0, 9}}, {"40,99999999999", {40, 2147483647}},
    };
    for (const auto& [text, expected] : cases)
    {
        The<Printing>().printed.clear();
        // The export takes a writable buffer, so the literal is copied into a string first.
        std::string list = text;
        EXPECT_EQ(BatchPrintPOForReceiveList(list.data()), 0) << text;
        EXPECT_EQ(ReceiveListsPrinted(), expected) << text;
    }
    EXPECT_THAT(LastCallTo("FeaturePermissionAvailable"), ElementsAre("24", "3", "true"));

    The<Printing>().printed.clear();
    // This entry point takes the numbers ready made, without any text to split.
    std::vector<int> recNums{3, 4};
    PrintBatchPOs(recNums);
    EXPECT_THAT(ReceiveListsPrinted(), ElementsAre(3u, 4u));
}

TEST_F(FulfilmentPrinting, ReceiveListsNeedAStyledFormInFrontAndTheRightToPrint)
{
    OpenCompany();
    std::string list = "12";
    DenyFeature(static_cast<ProgramFeature>(24), UserAction::Print);
    // A refusal also returns 0, so only the list of printed forms tells it from a print.
    EXPECT_EQ(BatchPrintPOForReceiveList(list.data()), 0);
    // The right is given back before the form is changed, so that the next call fails for want of
    // a style alone.
    CurrentUser().denied.clear();
    OpenForm(nullptr);
    EXPECT_EQ(BatchPrintPOForReceiveList(list.data()), 0);
    EXPECT_EQ(BatchPrintPOForReceiveList(nullptr), 0);
    EXPECT_THAT(The<standin::Log>().failedAssertions, ElementsAre("nullptr != delimitedPOList"));
    EXPECT_THAT(AssertionSources(), ElementsAre(Pair("MorvAdvInventoryManagerBridge", "BatchPrintPOForReceiveList")));
    EXPECT_THAT(ReceiveListsPrinted(), IsEmpty());
}

struct PrintCase
{
    // Kinds 1, 2 and 3 print with usages 1, 0 and 2; 0 and 4 print nothing and give -1.
    int kind;
    int usage; // -1: no print
    // What PrintSalesOrders answers; 0 turns the export's result into -1 although the kind is
    // valid.
    int status;
    int result;
};

TEST_F(FulfilmentPrinting, EachKindPrintsWithItsTemplateFromAWorksheetRebuiltBeforeAndAfter)
{
    const Orders orders;
    const std::string json = R"([{"Item1":)" + std::to_string(orders.second) + R"(,"Item2":{"21":"4"}},)" +
                             R"({"Item1":")" + std::to_string(orders.first) +
                             R"(","Item2":{"12":"1.5","11":"2","12":"9"}},)" + R"({"Item1":)" +
                             std::to_string(orders.second) + R"(,"Item2":{}}])";
    const PrintCase cases[] = {
        {1, 1, 1, 0}, {2, 0, 1, 0}, {3, 2, 1, 0}, {4, -1, 1, -1}, {0, -1, 1, -1}, {1, 1, 0, -1},
    };
    for (const PrintCase& c : cases)
    {
        // The call counts below are for one case, so the journal is emptied before each.
        ClearJournal();
        The<Printing>().printed.clear();
        // Only the last case is scripted to fail, so no other case runs under this answer.
        if (c.status == 0)
            Script("SOFW::SOFulfillWksStyle::PrintSalesOrders", 0);
        std::string text = json;
        EXPECT_EQ(PrintPicklistAndPackingSlips(c.kind, text.data(), true), c.result) << c.kind;
        // The worksheet is rebuilt twice even when the kind is refused or the print fails.
        EXPECT_EQ(CallCount("SOFW::DataSource::Regenerate"), 2u) << c.kind;
        EXPECT_TRUE(SOFW::Worksheet::HasInstance()) << "a fresh worksheet stays behind";
        if (c.usage < 0)
        {
            EXPECT_EQ(CallCount("SOFW::SOFulfillWksStyle::PrintSalesOrders"), 0u) << c.kind;
            continue;
        }
        EXPECT_THAT(LastCallTo("SOFW::SOFulfillWksStyle::PrintSalesOrders"),
                    ElementsAre(std::to_string(c.usage), "3", "true"));
        if (c.status == 0)
            continue;
        // By record number, an order listed twice printed twice, and a line listed twice with its first quantity.
        const auto printed = PrintedBy("SOFW::SOFulfillWksStyle::PrintSalesOrders");
        ASSERT_THAT(printed, SizeIs(3)) << c.kind;
        EXPECT_EQ(printed[0].recNum, orders.first);
        EXPECT_EQ(printed[0].lineQuantities, (Quantities{{11, 2}, {12, 1.5}}));
        EXPECT_EQ(printed[1].recNum, orders.second);
        EXPECT_EQ(printed[1].lineQuantities, (Quantities{{21, 4}}));
        EXPECT_EQ(printed[2].recNum, orders.second);
        // The repeated entry keeps its own empty set of quantities and does not take over the 4 of
        // the earlier one.
        EXPECT_THAT(printed[2].lineQuantities, IsEmpty());
        EXPECT_EQ(printed[0].code, c.usage);
    }
}

TEST_F(FulfilmentPrinting, WhatWasReadBeforeAFaultIsPrintedAndTheFaultLogged)
{
    const Orders orders;
    // In the first case entry "a" is complete and "b" lacks Item2, so the first order alone is
    // printed. "12x" is refused as an order number here, whereas the receive list takes unreadable
    // text as 0.
    const std::pair<std::string, std::vector<ULONG>> cases[] = {
        {R"({"a":{"Item1":)" + std::to_string(orders.first) + R"(,"Item2":{"11":"1"}},"b":{"Item1":)" +
             std::to_string(orders.second) + "}}",
         {orders.first}},
        {R"([{"Item1":"12x","Item2":{}}])", {}},
        {R"([{"Item2":{}}])", {}},
        {"not json", {}},
        {"", {}},
    };
    for (const auto& [json, expected] : cases)
    {
        ClearLog();
        The<Printing>().printed.clear();
        std::string text = json;
        // The result is 0 as soon as one order was read, even though the rest of the text failed;
        // with none read it is -1.
        EXPECT_EQ(PrintPicklistAndPackingSlips(1, text.data(), false), expected.empty() ? -1 : 0) << json;
        std::vector<ULONG> printed;
        for (const PrintedForm& form : PrintedBy("SOFW::SOFulfillWksStyle::PrintSalesOrders"))
            printed.push_back(form.recNum);
        EXPECT_EQ(printed, expected) << json;
        EXPECT_THAT(LoggedErrors(), ElementsAre("ParseSoVsItemVsFulfillQtyJson: Error while parsing the JSON string"))
            << json;
    }
    EXPECT_EQ(PrintPicklistAndPackingSlips(1, nullptr, false), -1);
}

TEST_F(FulfilmentPrinting, WithoutAWorksheetNothingIsPrinted)
{
    const Orders orders;
    // With the rebuild failing there is no order list, which both exports report as an assertion
    // and as -2.
    Fail("SOFW::DataSource::Regenerate");
    std::string json = R"([{"Item1":)" + std::to_string(orders.first) + R"(,"Item2":{"11":"1"}}])";
    EXPECT_EQ(PrintPicklistAndPackingSlips(1, json.data(), false), -2);
    json = R"({"11":"3"})";
    EXPECT_EQ(PrintSOFWData(orders.first, 0, json.data()), -2);
    EXPECT_EQ(CallCount("SOFW::SOFulfillWksStyle::PrintSalesOrders"), 0u);
    EXPECT_THAT(The<standin::Log>().failedAssertions,
                ElementsAre("pSalesOrderList.get() != 0", "pSalesOrderList.get() != 0"));
    EXPECT_THAT(AssertionSources(), ElementsAre(Pair("MorvAdvInventoryManagerBridge", "PrintPicklistAndPackingSlips"),
                                                Pair("MorvAdvInventoryManagerBridge", "PrintSOFWData")));

    // A user who goes on past the report has the print run without orders, and the quantities are still not set.
    GoOnAfterFailedAssertions(true);
    json = R"([{"Item1":1,"Item2":{"11":"1"}}])";
    // Going on changes the pick list's result from -2 to -1, because the print is then tried with
    // no orders.
    EXPECT_EQ(PrintPicklistAndPackingSlips(1, json.data(), false), -1);
    json = R"({"11":"3"})";
    EXPECT_EQ(PrintSOFWData(orders.first, 0, json.data()), -2);
    EXPECT_THAT(The<Printing>().printed, IsEmpty());
}

struct LineState
{
    double toFulfil;
    bool checked;
    // Lets a test compare quantity and check mark in one expectation.
    bool operator==(const LineState&) const = default;
};

// The worksheet's lines of the order as each rebuild finds them, just before it drops the worksheet.
std::vector<std::map<ULONG, LineState>> g_seen;

// Hooks the dropping of the worksheet and clears earlier records, so each call starts a new watch.
void WatchWorksheet(ULONG order)
{
    g_seen.clear();
    OnCall("SOFW::Worksheet::DeleteInstance", [order](const Values&) -> Values {
        // HasInstance is asked before Instance, so that looking does not depend on a worksheet
        // being there.
        const auto orders = SOFW::Worksheet::HasInstance() ? SOFW::Worksheet::Instance().GetSalesOrderList() : nullptr;
        const auto found = orders ? orders->GetElement(order) : nullptr;
        // An entry is added even when the worksheet or the order is missing, so the size of g_seen
        // counts the drops and an empty map stands for nothing found.
        auto& seen = g_seen.emplace_back();
        if (found)
            for (auto at = found->GetSOLineItemList()->GetBegin(); at != found->GetSOLineItemList()->GetEnd(); ++at)
                seen[(*at)->GetID()] = {Bal2Double((*at)->GetToFulfillQty()), (*at)->GetIsChecked()};
        return {};
    });
}

TEST_F(FulfilmentPrinting, TheOrdersQuantitiesAreSetInTheWorksheetWhichIsThenDropped)
{
    const Orders orders;
    WatchWorksheet(orders.first);
    std::string json = R"({"12":"3","99":"1","12":"8"})";
    // The result is -2 here although the quantities were set, so it cannot be used to tell success
    // from failure.
    EXPECT_EQ(PrintSOFWData(orders.first, 7, json.data()), -2);
    // One call drops the worksheet twice. The second record is the one taken after the quantities
    // were set.
    ASSERT_THAT(g_seen, SizeIs(2));
    EXPECT_EQ(g_seen[1].at(11), (LineState{-5, false})) << "a line that is not listed stays as it was";
    // The 3 is stored as -3, in the sign the worksheet uses for sales orders, and the line is
    // checked as well.
    EXPECT_EQ(g_seen[1].at(12), (LineState{-3, true}));
    EXPECT_THAT(LastCallTo("SOFW::DataSource::Regenerate"), ElementsAre("1", "false", "-1"));
    EXPECT_THAT(PrintedBy("SOFW::SOFulfillWksStyle::PrintSalesOrders"), IsEmpty());

    // An order that the worksheet does not hold, and a text that cannot be read, change nothing.
    WatchWorksheet(orders.first);
    json = R"({"12":"3"})";
    EXPECT_EQ(PrintSOFWData(orders.first + 100, 0, json.data()), -2);
    json = "{";
    EXPECT_EQ(PrintSOFWData(orders.first, 0, json.data()), -2);
    EXPECT_EQ(PrintSOFWData(orders.first, 0, nullptr), -2);
    // Three calls with two drops each.
    ASSERT_THAT(g_seen, SizeIs(6));
    for (const auto& seen : g_seen)
        EXPECT_EQ(seen.at(12).toFulfil, -5);
    EXPECT_THAT(LoggedErrors(), Contains("ParseFulfilQtyJson: Error while parsing the JSON string"));
}

TEST(FulfilmentQuantities, EachLineKeepsItsFirstQuantityAndWhatIsNoNumberIsZero)
{
    // A key that is no number becomes 0, as does a value that is an object, an array or a word. A
    // key that is too large becomes 2147483647, and "1e3" is read as 1000.
    const std::pair<const char*, Quantities> cases[] = {
        {R"({"11":"3","11":"5","12":"2.25"})", {{11, 3}, {12, 2.25}}},
        {R"({"x":"2","13":{"a":"1"},"14":[1],"15":"many"})", {{0, 2}, {13, 0}, {14, 0}, {15, 0}}},
        {R"({"-4":"-1","99999999999":"1e3"})", {{-4, -1}, {2147483647, 1000}}},
        {R"({"7":"1"})", {{7, 8}}}, // a line already listed keeps what it had
        {"[1,2", {{7, 8}}},
    };
    for (const auto& [json, expected] : cases)
    {
        Quantities out;
        if (expected.contains(7))
            out[7] = 8;
        ParseFulfilQtyJson(json, out);
        EXPECT_EQ(out, expected) << json;
    }
}

// The results are left unread, because a fault may change them.
void PrintBoth()
{
    std::string list = "12,13";
    BatchPrintPOForReceiveList(list.data());
    std::string json = R"([{"Item1":1,"Item2":{"1":"2"}}])";
    PrintPicklistAndPackingSlips(1, json.data(), false);
    json = R"({"1":"2"})";
    PrintSOFWData(1, 0, json.data());
}

FAULT_SWEEP(FulfilmentPrinting, {.name = "ReceiveListsPickListsAndQuantities",
                                 .arrange =
                                     [] {
                                         // Static, because the front form still refers to the
                                         // style after this function has returned and the exports
                                         // run.
                                         static SalesFormStyle style;
                                         OpenForm(&style);
                                         // The object may go at the end of the block; the orders
                                         // themselves stay in the opened company.
                                         Orders orders;
                                     },
                                 .act = PrintBoth,
                                 .mayThrow = true});

} // namespace
