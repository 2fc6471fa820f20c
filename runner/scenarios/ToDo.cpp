// The to-do centre: the message database's to-dos arrive with the company, the window subscribes, loads its names,
// and hears of a to-do that the host changes.

#include "runner/Scenario.h"
#include "standin/control/Lists.h"
#include "standin/control/ToDoCenter.h"
#include "tessara/centres.h"

using namespace runner;
using namespace standin;

namespace {

std::string TextOr(const std::optional<std::string>& text)
{
    return text.value_or("");
}

void PlayToDo()
{
    const ToDoCenter& window = The<ToDoCenter>();
    Require(!window.dynamic.empty(), "the message database's to-dos on opening the company");
    std::vector<Texts> offered;
    for (const DynamicToDo& toDo : window.dynamic)
        offered.push_back({toDo.date, toDo.summary, std::to_string(toDo.type), std::to_string(toDo.priority)});
    Say("Opening the company offers the window these to-dos:");
    PrintTable({"Date", "Summary", "Type", "Priority"}, offered);

    Require(BRIDGE(LaunchToDoCenter)(nullptr, 0, 0, 940, 450), "the to-do window");
    BRIDGE(SubscribeToToDoRepositoryEvents)();
    CallBack("RegisterForToDoLoadMorvInformation");
    Require(window.connectionString && !window.connectionString->empty(), "the window to get its connection text");
    Say("The window subscribes and is told how to reach the file: " + *window.connectionString);

    ToDoMorvEntityCollection customers;
    CallBack("RegisterForCustomerEntityLoadCommand", &customers);
    std::vector<Texts> names;
    for (const ToDoName& name : customers.Held().Names())
        names.push_back({std::to_string(name.id), TextOr(name.fullName), std::to_string(name.subLevel)});
    Require(!names.empty(), "the customers to load");
    Say("It loads the customers:");
    PrintTable({"Id", "Name", "Level"}, names);

    CallBack("RegisterForToDoExecuteMorvCommand", "LoadToDoList");
    const ToDoRecord& first = *AllInList<ToDoRecord>().front();
    const int recNum = first.recNum;
    EditInList<ToDoRecord>(recNum, [](ToDoRecord& toDo) { toDo.done = true; });
    const auto changed = window.toDos.find(recNum);
    Require(changed != window.toDos.end() && changed->second.done, "the finished to-do to reach the window");
    Say("The host marks \"" + changed->second.description + "\" done, and the window is told (due " +
        changed->second.reminderDate + ").");

    BRIDGE(UnSubscribeToToDoRepositoryEvents)();
}

const Scenario kToDo("todo", PlayToDo);

} // namespace
