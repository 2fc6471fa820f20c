/*
 * Times a load of all income rows, measures its peak memory, and times libxml2 writing the same
 * rows for comparison. Each benchmark first has OpenIncome build the company and subscribe to the
 * window's events, and only then calls LoadAll. The text of a load lands in the shared money bar,
 * from which TakePage moves it out before the next load. The loaders and the time and costs view
 * are released before a benchmark ends. The figures find their results by the registered names, so
 * the two must change together.
 */
#include "bench/Allocations.h"
#include "bench/LargeCompany.h"
#include "bench/Xml.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "src/trackers/loaders/TimeAndCostsDataLoader.h"
#include "standin/control/Callbacks.h"
#include "standin/control/MoneyBar.h"
#include "tessara/trackers.h"

#include <libxml/parser.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLoad = "RegisterForMorvAllIncomeTransactionLoadCommand";

std::size_t CountRows(std::string_view xml)
{
    std::size_t rows = 0;
    // Only opening tags match, since a closing one has a slash after the bracket. Searching on
    // from one past the last match keeps the same tag from being counted twice.
    for (std::size_t at = xml.find("<MorvAllTxnData>"); at != std::string::npos;
         at = xml.find("<MorvAllTxnData>", at + 1))
        ++rows;
    return rows;
}

// The window asks for every row at once: invoices, payments and unbilled time and costs, each read to its end.
void LoadAll()
{
    standin::CallBack<bool>(kLoad, "All", false, 0, "", "");
}

void OpenIncome(benchmark::State& state)
{
    OpenLargeCompany(state.range(), {TViewType::Invoice, TViewType::SalesReceipt});
    SubscribeToMorvMoneyBarRepositoryEvents();
}

// What the window got, taken from the view model's keeping so that it does not pile up.
std::string TakePage()
{
    auto& pages = standin::The<standin::MoneyBar>().moneyBarData;
    // Without any page the result is an empty string, which counts as zero rows and so ends in the
    // error about missing rows.
    std::string page = pages.empty() ? std::string() : std::move(pages.back());
    pages.clear();
    return page;
}

void TrackerLoad(benchmark::State& state)
{
    OpenIncome(state);
    std::size_t rows = 0;
    for (auto _ : state)
    {
        LoadAll();
        // Counting scans the whole text, so it is kept off the clock.
        state.PauseTiming();
        rows = CountRows(TakePage());
        state.ResumeTiming();
    }
    ReleaseTrackerLoaders(kIncomeTracker);
    ReleaseTimeAndCostsView();
    // A load that dropped rows would only look faster, so the last one must have exactly as many
    // as were asked for.
    if (rows != static_cast<std::size_t>(state.range()))
        state.SkipWithError("rows are missing");
}

// The most bytes held at once during one load, over the bytes of the text the window gets.
void TrackerLoadMemory(benchmark::State& state)
{
    OpenIncome(state);
    double ratio = 0;
    for (auto _ : state)
    {
        allocations::ResetPeak();
        LoadAll();
        // Read before anything else allocates, so that the peak belongs to the load alone. A peak
        // of 40 MB for a text of 10 MB gives a ratio of 4.
        const std::size_t peak = allocations::PeakSinceReset();
        state.PauseTiming();
        const std::string page = TakePage();
        ratio = static_cast<double>(peak) / static_cast<double>(page.size());
        state.ResumeTiming();
    }
    ReleaseTrackerLoaders(kIncomeTracker);
    ReleaseTimeAndCostsView();
    state.counters["ratio"] = ratio;
}

// The same document written by libxml2's text writer from texts that are ready: the rows' element names and values.
struct ReadyRow
{
    std::vector<std::pair<std::string, std::string>> elements;
};

std::vector<ReadyRow> ReadyRowsOf(const std::string& xml)
{
    std::vector<ReadyRow> rows;
    // The encoding is given explicitly, so bytes above 0x7F are read as Latin-1; the tree itself
    // holds UTF-8.
    const XmlDocument document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "ISO-8859-1", XML_PARSE_NONET));
    if (!document)
        return rows;
    // Siblings of every kind are taken, so blanks between the rows would count as rows too.
    for (xmlNode* row = xmlDocGetRootElement(document.Get())->children; row; row = row->next)
    {
        ReadyRow& ready = rows.emplace_back();
        for (xmlNode* element = row->children; element; element = element->next)
        {
            // The content comes as a new copy with its entities resolved, which the owner frees;
            // the writer escapes it again.
            const XmlText text(xmlNodeGetContent(element));
            ready.elements.emplace_back(reinterpret_cast<const char*>(element->name),
                                        reinterpret_cast<const char*>(text.Get()));
        }
    }
    return rows;
}

void TrackerByLibxml2(benchmark::State& state)
{
    OpenIncome(state);
    LoadAll();
    // Loading and parsing end before the loop, which leaves only the writing to be timed.
    const std::vector<ReadyRow> rows = ReadyRowsOf(TakePage());
    ReleaseTrackerLoaders(kIncomeTracker);
    ReleaseTimeAndCostsView();
    for (auto _ : state)
    {
        const XmlBuffer buffer(xmlBufferCreate());
        // Doubling the buffer when it is full keeps the copying low as the text grows.
        xmlBufferSetAllocationScheme(buffer.Get(), XML_BUFFER_ALLOC_DOUBLEIT);
        // Declared after the buffer and so destroyed before it, as the writer still writes to the
        // buffer while it closes.
        const XmlWriter writer(xmlNewTextWriterMemory(buffer.Get(), 0));
        xmlTextWriterStartElement(writer.Get(), BAD_CAST "AllTxnList");
        for (const ReadyRow& row : rows)
        {
            xmlTextWriterStartElement(writer.Get(), BAD_CAST "MorvAllTxnData");
            for (const auto& [name, text] : row.elements)
                xmlTextWriterWriteElement(writer.Get(), BAD_CAST name.c_str(), BAD_CAST text.c_str());
            xmlTextWriterEndElement(writer.Get());
        }
        xmlTextWriterEndElement(writer.Get());
        // The writer holds back output of its own, so the buffer is complete only after this.
        xmlTextWriterFlush(writer.Get());
        benchmark::DoNotOptimize(xmlBufferContent(buffer.Get()));
    }
    if (rows.size() != static_cast<std::size_t>(state.range()))
        state.SkipWithError("rows are missing");
}

BENCHMARK(TrackerLoad)->Apply(AtBothSizes);
BENCHMARK(TrackerLoadMemory)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TrackerByLibxml2)->Arg(100'000)->Unit(benchmark::kMillisecond);

const Figure kGrowth("tracker.growth", 1.3, GrowthOf("TrackerLoad"));

const Figure kVersusLibxml2("tracker.vs_libxml2", 1.5, [](const Results& results) {
    return results.Seconds("TrackerLoad/100000") / results.Seconds("TrackerByLibxml2/100000");
});

const Figure kMemory("tracker.memory", 8,
                     [](const Results& results) { return results.Counter("TrackerLoadMemory/100000", "ratio"); });

} // namespace
