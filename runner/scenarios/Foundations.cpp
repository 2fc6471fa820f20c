// What the host asks of the foundations on its own: list ids for its SDK, configuration variables, screen scaling,
// a request to an online service and a deferred maintenance run.

#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"
#include "standin/control/Lists.h"
#include "standin/control/MessageLoop.h"
#include "standin/control/Variables.h"
#include "standin/control/Windows.h"
#include "tessara/foundation.h"

using namespace runner;
using namespace standin;

namespace {

void PlayListIds()
{
    EdListTag* names = EdListTypeToList(EdListTypeType::Names);
    std::vector<Texts> rows;
    for (const NameRecord* name : AllInList<NameRecord>())
    {
        // Four names are enough for the table; a shorter list simply gives fewer rows.
        if (rows.size() == 4)
            break;
        // Both parts derive from the record number, so every name gets its own pair: record 2 gets
        // 0xF2 and 6.
        SetExportableId(EdListTypeType::Names, name->recNum, 0xF0 + name->recNum, 3 * name->recNum);
        char* listId = BRIDGE(GetListIDFromInternalRecNum)(name->recNum, names);
        Require(listId != nullptr, "a list id for " + name->name);
        const int back = BRIDGE(GetInternalRecNumFromListID)(listId, names);
        Require(back == name->recNum, std::string("the list id ") + listId + " to lead back to " + name->name);
        rows.push_back({name->name, std::to_string(name->recNum), listId, std::to_string(back)});
        // Freed only now, because the message and the table row above still read the text.
        LocalFree(listId);
    }
    PrintTable({"Name", "Record", "SDK list id", "Back to"}, rows);
    Require(BRIDGE(GetInternalRecNumFromListID)("F1", names) == 0, "an id of one part to be refused");
}

void PlayVariables()
{
    The<Variables>().values = {{"Users", 3}, {"Trial", true}, {"Rate", 1.5}};
    The<ValueCache>().values = {{"Region", {VT_BSTR, 0, "CA"}}, {"Seats", {VT_I4, 9}}};
    std::vector<Texts> rows;
    // "Unknown" is set in neither store, yet it too must give a text rather than null.
    for (const char* name : {"Users", "Trial", "Rate", "Region", "Seats", "Unknown"})
    {
        char* value = BRIDGE(GetACEVariableValue)(const_cast<char*>(name));
        Require(value != nullptr, std::string("a text for ") + name);
        rows.push_back({name, "\"" + std::string(value) + "\""});
        CoTaskMemFree(value);
    }
    PrintTable({"Variable", "Value"}, rows);
    // Row 1 is "Trial", and its cell includes the quotes added above. True reads as -1, the value
    // of VARIANT_TRUE.
    Require(rows[1][1] == "\"-1\"", "true to read -1");
}

void PlayFoundations()
{
    PlayListIds();
    PlayVariables();

    // Scaling is relative to 96 DPI: 100 * 144 / 96 = 150.
    The<Desktop>().dpiX = 144;
    Require(BRIDGE(ScaleX)(100) == 150, "100 to be 150 pixels at 144 DPI");
    Say("At 144 DPI, 100 is " + std::to_string(BRIDGE(ScaleX)(100)) + " pixels across.");

    // The answer has to be scripted before the request is sent.
    Script("NetworkCalls::sendCommand", 0, {"{\"status\": \"ok\"}"});
    Util::TString reply;
    Require(BRIDGE(SendRequest)("https://services.example/ping", "{}", "Accept: application/json", "POST", reply) == 0,
            "the request to succeed");
    Say("The service answers " + std::string(std::string_view(reply)) + " with a time-out of " +
        LastCallTo("NetworkCalls::sendCommand").at(4));

    char request[] = "DOINDEXING";
    // The length leaves out the terminating null: the array has 11 bytes, the command 10
    // characters.
    BRIDGE(DBMessageHandler)(0, sizeof request - 1, request);
    // Checked on both sides of the pump, which shows that the handler itself starts nothing.
    Require(CallCount("SearchIndex::StartSearchIndexing") == 0, "indexing to wait for the message loop");
    PumpMessages();
    Require(CallCount("SearchIndex::StartSearchIndexing") == 1, "indexing to start from the loop");
    Say("Search indexing starts from the message loop on " + LastCallTo("SearchIndex::StartSearchIndexing").at(0));
}

const Scenario kFoundations("foundations", PlayFoundations);

} // namespace
