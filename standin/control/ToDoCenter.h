#pragma once

// What the to-do centre's window holds, as the bridge has handed it over.

#include "platform/interop/ToDoCenter.h"
#include "standin/control/Ledger.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace standin {

// A name as an entity carries it. A text never set is null.
struct ToDoName
{
    std::optional<std::string> name;
    std::optional<std::string> fullName;
    int id = 0;
    int parentId = 0;
    int subLevel = 0;
    std::optional<std::string> phone;

    bool operator==(const ToDoName&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ToDoName& name);

// A to-do as a model carries it.
struct ToDoItem
{
    int id = 0;
    std::string description;
    bool done = false;
    bool inactive = false;
    std::string reminderDate;
    int type = 0;
    int priority = 0;
    std::string contact;
    std::string time;

    bool operator==(const ToDoItem&) const = default;
};

// One that the bridge offered from the message database.
struct DynamicToDo
{
    int type;
    int priority;
    std::string summary;
    std::string date;
    std::string description;

    bool operator==(const DynamicToDo&) const = default;
};

struct ToDoCenter
{
    // The kinds of names, numbered as the host's name list numbers them.
    enum NameKind
    {
        Customers,
        Vendors,
        Employees,
    };

    // The names of each kind, by id.
    std::map<int, ToDoName> names[3];
    // The window's to-dos by id, as changes and deletions have left them.
    std::map<int, ToDoItem> toDos;
    std::vector<ToDoItem> deleted;
    std::vector<DynamicToDo> dynamic;
    std::optional<std::string> connectionString;
    int filesClosed = 0;
    bool eventsHooked = false;
    // What GetLeadName answers, by lead.
    std::map<int, std::string> leads;
};

} // namespace standin

class ToDoMorvEntityWrapper
{
public:
    standin::ToDoName name;

private:
    standin::Loan m_loan{"to-do entity"};
};

class ToDoModelWrapper
{
public:
    standin::ToDoItem item;

private:
    standin::Loan m_loan{"to-do model"};
};

struct ToDoMorvEntityCollection::Contents
{
    std::vector<std::unique_ptr<const ToDoMorvEntity>> entities;
    std::unordered_map<int, std::size_t> byId; // the first entity of each id

    std::vector<standin::ToDoName> Names() const;
};
