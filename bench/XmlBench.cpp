/*
 * Times three ways of writing the same rows of XML to memory: XMLBuilder, the host's
 * CMorvXMLBuilder and libxml2's text writer. The two figures at the end divide the processor time
 * of each builder by libxml2's, so a change to the rows in one benchmark has to be made in all
 * three.
 */
#include "bench/Figures.h"
#include "bench/Xml.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"
#include "src/foundation/xml/XMLBuilder.h"
#include "standin/control/Calls.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A row is an element with three inside: 100,000 elements in all.
constexpr int kRows = 25'000;
// The ampersand and angle brackets are characters that XML text has to escape; the memo has none,
// so both kinds of text are timed.
constexpr const char* kName = "Harbour Lane Joinery & Sons <Leeds>";
constexpr const char* kMemo = "Oak shelving for the second floor";

void XmlWrite(benchmark::State& state)
{
    for (auto _ : state)
    {
        XMLBuilder builder;
        builder.OpenElement("Rows");
        for (int row = 0; row < kRows; ++row)
        {
            builder.OpenElement("Row");
            builder.AddNumberElement("Id", row);
            builder.AddTextElement("Name", kName);
            builder.AddTextElement("Memo", kMemo);
            builder.CloseElement("Row");
        }
        builder.CloseElement("Rows");
        benchmark::DoNotOptimize(builder.Text().data());
    }
}

void XmlWriteByHost(benchmark::State& state)
{
    // Called before the loop, so that its own cost stays out of the measured time.
    standin::StopJournalling();
    for (auto _ : state)
    {
        CMorvXMLBuilder builder;
        builder.AddAggregate("Rows");
        for (int row = 0; row < kRows; ++row)
        {
            builder.AddAggregate("Row");
            builder.AddIntElement("Id", row);
            builder.AddStringElement("Name", kName);
            builder.AddStringElement("Memo", kMemo);
            builder.EndAggregate("Row");
        }
        builder.EndAggregate("Rows");
        benchmark::DoNotOptimize(builder.GetBuffer().GetBufferPointer());
    }
}

void XmlWriteByLibxml2(benchmark::State& state)
{
    for (auto _ : state)
    {
        const XmlBuffer buffer(xmlBufferCreate());
        xmlBufferSetAllocationScheme(buffer.Get(), XML_BUFFER_ALLOC_DOUBLEIT);
        // Declared after the buffer it writes into, so it is destroyed first.
        const XmlWriter writer(xmlNewTextWriterMemory(buffer.Get(), 0));
        xmlTextWriterSetIndent(writer.Get(), 1);
        xmlTextWriterSetIndentString(writer.Get(), BAD_CAST "    ");
        xmlTextWriterStartElement(writer.Get(), BAD_CAST "Rows");
        for (int row = 0; row < kRows; ++row)
        {
            xmlTextWriterStartElement(writer.Get(), BAD_CAST "Row");
            xmlTextWriterWriteElement(writer.Get(), BAD_CAST "Id", BAD_CAST std::to_string(row).c_str());
            xmlTextWriterWriteElement(writer.Get(), BAD_CAST "Name", BAD_CAST kName);
            xmlTextWriterWriteElement(writer.Get(), BAD_CAST "Memo", BAD_CAST kMemo);
            xmlTextWriterEndElement(writer.Get());
        }
        xmlTextWriterEndElement(writer.Get());
        // The writer holds output back in a buffer of its own; without the flush, the content read
        // next could lack its end.
        xmlTextWriterFlush(writer.Get());
        benchmark::DoNotOptimize(xmlBufferContent(buffer.Get()));
    }
}

BENCHMARK(XmlWrite);
BENCHMARK(XmlWriteByHost);
BENCHMARK(XmlWriteByLibxml2);

// At 0.8 s against 1.0 s this reads 0.8 and meets the limit of 1. The strings must match the
// benchmark functions' names: an unknown one throws std::out_of_range, and the figure drops out of
// the results without a message.
const Figure kWrite("xml.write_vs_libxml2", 1, [](const Results& results) {
    return results.Seconds("XmlWrite") / results.Seconds("XmlWriteByLibxml2");
});

const Figure kHostWrite("xml.host_write_vs_libxml2", Figure::kReportedOnly, [](const Results& results) {
    return results.Seconds("XmlWriteByHost") / results.Seconds("XmlWriteByLibxml2");
});

} // namespace
