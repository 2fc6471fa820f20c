// The set-up tasks lists, and the import of contacts, at two sizes and against what they cannot beat.

#include "bench/LargeCompany.h"
#include "bench/Xml.h"
#include "platform/host/EditListLib/EdList.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"
#include "platform/interop/SetUpTasks.h"
#include "platform/windows/Bstr.h"
#include "src/foundation/Text.h"
#include "src/foundation/xml/HostXml.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/SetUpTasks.h"
#include "standin/control/ToDoCenter.h"
#include "standin/control/Transactions.h"
#include "tessara/setup.h"
#include "tessara/setup/SetUpTasksDataMgr.h"

#include <libxml/parser.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>

using namespace standin;

namespace {

std::string NameOf(const char* kind, std::int64_t index)
{
    return std::string(kind) + " Caf\xE9 & Sons " + std::to_string(index);
}

// `count` names, accounts and items.
void OpenSetUpCompany(std::int64_t count)
{
    EmptyCompany();
    for (std::int64_t index = 0; index < count; ++index)
    {
        AddCustomer({.name = NameOf("Name", index)});
        AddAccount({.name = NameOf("Account", index)});
        AddItem({.name = NameOf("Item", index)});
    }
    OpenCompany();
}

void SetUpTasksLists(benchmark::State& state)
{
    OpenSetUpCompany(state.range(0));
    for (auto _ : state)
        SetUpTasksDataMgr::LoadSetupTasksData();
}

// The list walk of a load on its own: the host's iterator over a whole list, reading every name.
template <class Element>
void ReadNames(EdListTag* list)
{
    EdListViewIter walk(list, kWholeList, HideType::ShowAll);
    Element record(FeatureType::Read);
    for (walk.First(record); record.IsValid(); walk.Next(record))
        benchmark::DoNotOptimize(std::strlen(record.GetName()));
}

void SetUpTasksWalk(benchmark::State& state)
{
    OpenSetUpCompany(state.range(0));
    for (auto _ : state)
    {
        ReadNames<CAccnt>(GetAccntListPtr());
        ReadNames<CName>(GetNameListPtr());
        ReadNames<CItem>(GetItemListPtr());
    }
}

// The host's builder writing the same three texts, from names it already holds; `widen` also turns each into the
// window's wide text, as a load must.
void BuildSetUpTasksTexts(benchmark::State& state, bool widen)
{
    const std::int64_t count = state.range(0);
    std::vector<std::string> names[3];
    for (std::int64_t index = 0; index < count; ++index)
    {
        names[0].push_back(NameOf("Account", index));
        names[1].push_back(NameOf("Name", index));
        names[2].push_back(NameOf("Item", index));
    }
    const char* elements[][2] = {
        {"MorvAccounts", "MorvAccountName"}, {"MorvContacts", "MorvContactName"}, {"MorvItems", "MorvItemName"}};
    for (auto _ : state)
        for (int list = 0; list < 3; ++list)
        {
            CMorvXMLBuilder builder;
            builder.AddAggregate(elements[list][0]);
            for (const std::string& name : names[list])
                builder.AddStringElement(elements[list][1], name);
            builder.EndAggregate(elements[list][0]);
            if (widen)
                benchmark::DoNotOptimize(ToBstr(TextOf(builder)).Get());
            else
                benchmark::DoNotOptimize(builder.GetBuffer().GetBufferPointer());
        }
}

void SetUpTasksBuilderAlone(benchmark::State& state)
{
    BuildSetUpTasksTexts(state, false);
}

void SetUpTasksBuilderAndWiden(benchmark::State& state)
{
    BuildSetUpTasksTexts(state, true);
}

// The window's three setters on their own, keeping wide texts as long as a load hands them, made beforehand.
void SetUpTasksSetters(benchmark::State& state)
{
    OpenSetUpCompany(state.range(0));
    SetUpTasksDataMgr::LoadSetupTasksData();
    const auto copy = [](const std::optional<std::wstring>& kept) {
        return Bstr(SysAllocStringLen(kept->data(), static_cast<UINT>(kept->size())));
    };
    const Bstr accounts = copy(The<SetUpTasks>().accounts);
    const Bstr contacts = copy(The<SetUpTasks>().contacts);
    const Bstr items = copy(The<SetUpTasks>().items);
    SetUpTasksViewModel viewModel;
    for (auto _ : state)
    {
        viewModel.SetMorvAccountsData(accounts.Get());
        viewModel.SetMorvContactsData(contacts.Get());
        viewModel.SetMorvItemsData(items.Get());
    }
}

// Made once a size and kept: a text of 33 MB grown anew for each repetition would leave the heap cut differently each
// time, where the next repetition's small blocks are then found.
const std::string& ContactsXml(std::int64_t count)
{
    static std::map<std::int64_t, std::string> made;
    std::string& xml = made[count];
    if (!xml.empty())
        return xml;
    xml = "<Contacts>";
    for (std::int64_t index = 0; index < count; ++index)
        xml += "<Contact name=\"Caf\xE9 and Sons " + std::to_string(index) +
               "\" contacttype=\"Customer\" firstname=\"Ada\" lastname=\"Lovelace\" companyname=\"Analytical\" "
               "email=\"ada@example.com\" phone=\"555-0100\" altphone=\"555-0101\" fax=\"555-0102\" "
               "contactname=\"Ada\" address=\"1 Engine Row\" citystatezip=\"London\" month=\"1\" date=\"2\" "
               "year=\"2024\"/>";
    return xml += "</Contacts>";
}

// Each run starts from an empty company and an empty to-do window, which hears of every contact: the names that a
// run left in the window would stay in the heap, cut between the next run's blocks, and slow it by a third. The
// first run is untimed, so that a timed one meets the heap of its own work, whichever benchmark ran before it.
template <class Work>
void ImportEachTime(benchmark::State& state, Work&& work)
{
    const auto empty = [] {
        ClearLists();
        The<ToDoCenter>() = ToDoCenter();
    };
    OpenSetUpCompany(0);
    const std::string& xml = ContactsXml(state.range(0));
    empty();
    work(xml);
    for (auto _ : state)
    {
        state.PauseTiming();
        empty();
        state.ResumeTiming();
        work(xml);
    }
}

void ImportContacts(benchmark::State& state)
{
    ImportEachTime(state, [](const std::string& xml) { benchmark::DoNotOptimize(MorvImportContacts(xml.c_str())); });
}

// libxml2 reading the same text and every attribute of every record, and the stand-in adding the names directly.
void ImportFloor(benchmark::State& state)
{
    ImportEachTime(state, [](const std::string& xml) {
        const XmlDocument document(
            xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "windows-1252", XML_PARSE_NONET));
        for (xmlNode* record = xmlDocGetRootElement(document.Get())->children; record; record = record->next)
        {
            for (xmlAttr* attribute = record->properties; attribute; attribute = attribute->next)
                benchmark::DoNotOptimize(attribute->children->content);
            const XmlText name(xmlGetProp(record, BAD_CAST "name"));
            AddCustomer({.name = reinterpret_cast<const char*>(name.Get())});
        }
    });
}

} // namespace

BENCHMARK(SetUpTasksLists)->Apply(AtBothSizes);
BENCHMARK(SetUpTasksBuilderAlone)->Apply(AtBothSizes);
BENCHMARK(SetUpTasksBuilderAndWiden)->Apply(AtBothSizes);
BENCHMARK(SetUpTasksWalk)->Arg(100'000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(SetUpTasksSetters)->Arg(100'000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ImportContacts)->Apply(AtBothSizes);
BENCHMARK(ImportFloor)->Apply(AtBothSizes);

const Figure kSetUpTasksGrowth("setuptasks.growth", 1.3, GrowthOf("SetUpTasksLists"));
// A load over the stages that none can skip, each timed alone: walking the lists, the builder's texts made wide, and
// the window keeping them.
const Figure kSetUpTasksVsFloor("setuptasks.vs_floor", 1.3, [](const Results& results) {
    return results.Seconds("SetUpTasksLists/100000") /
           (results.Seconds("SetUpTasksWalk/100000") + results.Seconds("SetUpTasksBuilderAndWiden/100000") +
            results.Seconds("SetUpTasksSetters/100000"));
});
// What turning the builder's texts into the window's wide text, four bytes a character here, adds to the builder.
const Figure kSetUpTasksWidenVsBuilder("setuptasks.widen_vs_builder", Figure::kReportedOnly,
                                       [](const Results& results) {
                                           return results.Seconds("SetUpTasksBuilderAndWiden/100000") /
                                                  results.Seconds("SetUpTasksBuilderAlone/100000");
                                       });
const Figure kImportGrowth("import.growth", 1.3, GrowthOf("ImportContacts"));
const Figure kImportVsFloor("import.vs_floor", 3, [](const Results& results) {
    return results.Seconds("ImportContacts/100000") / results.Seconds("ImportFloor/100000");
});
