#include "standin/control/ToDoCenter.h"

#include "platform/windows/CodePage.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Windows.h"

#include <ostream>

using namespace standin;

namespace {

std::optional<std::string> Optional(const wchar_t* text)
{
    return text ? std::optional(AnsiFromWide(text)) : std::nullopt;
}

ToDoCenter& Centre()
{
    return The<ToDoCenter>();
}

void Journal(std::string_view call, const ToDoMorvEntityWrapper* entity)
{
    const std::optional<std::string>& name = entity->name.name;
    Record(call, entity->name.id, name ? std::string_view(*name) : "<null>");
}

void Keep(std::string_view call, int kind, const ToDoMorvEntityWrapper* entity)
{
    Journal(call, entity);
    // Names come in ascending ids, each heard of when added and again when saved: the last id is looked at first.
    std::map<int, ToDoName>& names = Centre().names[kind];
    if (!names.empty() && names.rbegin()->first == entity->name.id)
        names.rbegin()->second = entity->name;
    else
        names.insert_or_assign(names.end(), entity->name.id, entity->name);
}

void Drop(std::string_view call, int kind, const ToDoMorvEntityWrapper* entity)
{
    Journal(call, entity);
    Centre().names[kind].erase(entity->name.id);
}

} // namespace

std::ostream& standin::operator<<(std::ostream& out, const ToDoName& name)
{
    return out << "{" << name.id << " " << name.name.value_or("<null>") << " / " << name.fullName.value_or("<null>")
               << ", parent " << name.parentId << ", level " << name.subLevel << ", phone "
               << name.phone.value_or("<null>") << "}";
}

ToDoMorvEntity::ToDoMorvEntity() : m_wrapper(std::make_unique<ToDoMorvEntityWrapper>()) {}

ToDoMorvEntity::~ToDoMorvEntity() = default;

void ToDoMorvEntity::SetName(wchar_t* name)
{
    m_wrapper->name.name = Optional(name);
}

void ToDoMorvEntity::SetFullName(wchar_t* fullName)
{
    m_wrapper->name.fullName = Optional(fullName);
}

void ToDoMorvEntity::SetId(int id)
{
    m_wrapper->name.id = id;
}

void ToDoMorvEntity::SetParentId(int parentId)
{
    m_wrapper->name.parentId = parentId;
}

void ToDoMorvEntity::SetSubLevel(int subLevel)
{
    m_wrapper->name.subLevel = subLevel;
}

void ToDoMorvEntity::SetPhone(wchar_t* phone)
{
    m_wrapper->name.phone = Optional(phone);
}

ToDoMorvEntityWrapper* ToDoMorvEntity::GetWrapper() const
{
    return m_wrapper.get();
}

ToDoMorvEntityCollection::ToDoMorvEntityCollection() : m_contents(std::make_unique<Contents>()) {}

ToDoMorvEntityCollection::~ToDoMorvEntityCollection() = default;

void ToDoMorvEntityCollection::Add(const ToDoMorvEntity* entity)
{
    Record("ToDoMorvEntityCollection::Add", entity->GetWrapper()->name.id);
    m_contents->byId.try_emplace(entity->GetWrapper()->name.id, m_contents->entities.size());
    m_contents->entities.emplace_back(entity);
}

bool ToDoMorvEntityCollection::Find(const ToDoMorvEntity* entity) const
{
    const int id = entity->GetWrapper()->name.id;
    return Record("ToDoMorvEntityCollection::Find", id).Or(m_contents->byId.contains(id));
}

std::vector<ToDoName> ToDoMorvEntityCollection::Contents::Names() const
{
    std::vector<ToDoName> names;
    for (const auto& entity : entities)
        names.push_back(entity->GetWrapper()->name);
    return names;
}

ToDoModel::ToDoModel() : m_wrapper(std::make_unique<ToDoModelWrapper>()) {}

ToDoModel::~ToDoModel() = default;

void ToDoModel::SetId(int id)
{
    m_wrapper->item.id = id;
}

void ToDoModel::SetDesc(wchar_t* description)
{
    m_wrapper->item.description = Narrowed(description);
}

void ToDoModel::SetStatusId(bool done, bool inactive)
{
    m_wrapper->item.done = done;
    m_wrapper->item.inactive = inactive;
}

void ToDoModel::SetReminderDate(wchar_t* date)
{
    m_wrapper->item.reminderDate = Narrowed(date);
}

void ToDoModel::SetNewToDoFields(int type, int priority, wchar_t* contact, wchar_t* time)
{
    ToDoItem& item = m_wrapper->item;
    item.type = type;
    item.priority = priority;
    item.contact = Narrowed(contact);
    item.time = Narrowed(time);
}

ToDoModelWrapper* ToDoModel::GetWrapper() const
{
    return m_wrapper.get();
}

void ToDoCenterViewModel::AddNewCustomer(ToDoMorvEntityWrapper* entity)
{
    Keep("ToDoCenterViewModel::AddNewCustomer", ToDoCenter::Customers, entity);
}

void ToDoCenterViewModel::DeleteCustomer(ToDoMorvEntityWrapper* entity)
{
    Drop("ToDoCenterViewModel::DeleteCustomer", ToDoCenter::Customers, entity);
}

void ToDoCenterViewModel::AddNewVendor(ToDoMorvEntityWrapper* entity)
{
    Keep("ToDoCenterViewModel::AddNewVendor", ToDoCenter::Vendors, entity);
}

void ToDoCenterViewModel::DeleteVendor(ToDoMorvEntityWrapper* entity)
{
    Drop("ToDoCenterViewModel::DeleteVendor", ToDoCenter::Vendors, entity);
}

void ToDoCenterViewModel::AddNewEmployee(ToDoMorvEntityWrapper* entity)
{
    Keep("ToDoCenterViewModel::AddNewEmployee", ToDoCenter::Employees, entity);
}

void ToDoCenterViewModel::DeleteEmployee(ToDoMorvEntityWrapper* entity)
{
    Drop("ToDoCenterViewModel::DeleteEmployee", ToDoCenter::Employees, entity);
}

void ToDoCenterViewModel::HandleToDoChangeNotification(ToDoModelWrapper* toDo)
{
    Record("ToDoCenterViewModel::HandleToDoChangeNotification", toDo->item.id);
    Centre().toDos[toDo->item.id] = toDo->item;
}

void ToDoCenterViewModel::HandleToDoDeleteNotification(ToDoModelWrapper* toDo)
{
    Record("ToDoCenterViewModel::HandleToDoDeleteNotification", toDo->item.id);
    Centre().toDos.erase(toDo->item.id);
    Centre().deleted.push_back(toDo->item);
}

void ToDoCenterViewModel::DeleteToDo(char* first, char* second, char* third)
{
    Record("ToDoCenterViewModel::DeleteToDo", first, second, third);
}

void ToDoCenterViewModel::CoFileClosed()
{
    Record("ToDoCenterViewModel::CoFileClosed");
    ++Centre().filesClosed;
}

void ToDoCenterViewModel::SetDBConnectionString(wchar_t* connection)
{
    Record("ToDoCenterViewModel::SetDBConnectionString", connection);
    Centre().connectionString = Optional(connection);
}

void ToDoCenterViewModelEventWrapper::InitializeViewModelEvents()
{
    Record("ToDoCenterViewModelEventWrapper::InitializeViewModelEvents");
    Centre().eventsHooked = true;
}

void ToDoCenterViewModelEventWrapper::CleanUpViewModelEvents()
{
    Record("ToDoCenterViewModelEventWrapper::CleanUpViewModelEvents");
    Centre().eventsHooked = false;
}

HWND ToDoCenterWindow::Launch(HWND parent, int x, int y, int width, int height, char* first, char* second, char* third)
{
    return LaunchWindow("ToDoCenterWindow::Launch", parent, x, y, width, height, first, second, third);
}

void ToDoCenterWindow::LaunchAddEditToDo(HWND parent, char* first, char* second, char* third)
{
    Record("ToDoCenterWindow::LaunchAddEditToDo", parent, first, second, third);
}

char* ToDoCenterWindow::GetLeadName(int lead)
{
    Record("ToDoCenterWindow::GetLeadName", lead);
    const auto found = Centre().leads.find(lead);
    return found != Centre().leads.end() ? found->second.data() : nullptr;
}

bool ToDoCenterWindow::AddDynamicToDo(int type, int priority, wchar_t* summary, wchar_t* date, wchar_t* description)
{
    if (!Ask("ToDoCenterWindow::AddDynamicToDo", type, priority, summary, date, description).Or(true))
        return false;
    Centre().dynamic.push_back({type, priority, Narrowed(summary), Narrowed(date), Narrowed(description)});
    return true;
}

void RegisterForCustomerEntityLoadCommand(void (*callback)(ToDoMorvEntityCollection* collection))
{
    RegisterCallback(__func__, callback);
}

void RegisterForVendorEntityLoadCommand(void (*callback)(ToDoMorvEntityCollection* collection))
{
    RegisterCallback(__func__, callback);
}

void RegisterForEmployeeEntityLoadCommand(void (*callback)(ToDoMorvEntityCollection* collection))
{
    RegisterCallback(__func__, callback);
}

void RegisterForToDoExecuteMorvCommand(void (*callback)(wchar_t* command))
{
    RegisterCallback(__func__, callback);
}

void RegisterForToDoLoadMorvInformation(void (*callback)())
{
    RegisterCallback(__func__, callback);
}
