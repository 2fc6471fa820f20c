// Keeps the to-do window in step with the host's names and to-dos, and with the company file.

#include "tessara/centres/ToDoCenterDataMgr.h"

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/ListsLib/CToDo.h"
#include "src/centres/todo/ToDoEntities.h"
#include "src/foundation/Listener.h"
#include "src/foundation/Log.h"
#include "src/foundation/Text.h"
#include "tessara/centres.h"

namespace {

using EntityCall = void (ToDoCenterViewModel::*)(ToDoMorvEntityWrapper*);

// How the window hears of a change to a name of one type. A null text is not logged.
struct NameKind
{
    NameType type;
    EntityFields fields;
    EntityCall add;
    EntityCall remove;
    const char* addLine;
    const char* removeLine;
};

const NameKind kNameKinds[] = {
    {NameType::Customer,
     {.fullName = true, .phone = true, .family = true},
     &ToDoCenterViewModel::AddNewCustomer,
     &ToDoCenterViewModel::DeleteCustomer,
     nullptr,
     "EL_NAME Notification for Customer: EL_NOTIFY_EDLISTDELETE case, Calling function DeleteCustomer."},
    {NameType::Vendor,
     {.phone = true},
     &ToDoCenterViewModel::AddNewVendor,
     &ToDoCenterViewModel::DeleteVendor,
     nullptr,
     "EL_NAME Notification for Vendor: EL_NOTIFY_EDLISTDELETE case, Calling function DeleteVendor."},
    {NameType::Employee,
     {},
     &ToDoCenterViewModel::AddNewEmployee,
     &ToDoCenterViewModel::DeleteEmployee,
     "EL_NAME Notification for Employee: EL_NOTIFY_EDLISTCHANGED case, Calling function AddNewEmployee.",
     "EL_NAME Notification for Employee: EL_NOTIFY_EDLISTDELETE case, Calling function DeleteEmployee."},
};

void OnNameChanged(const CNotifyDataEdListElementForUI& notice)
{
    const CName name(*notice.element);
    if (!name.IsValid())
        return;
    const NameType type = name.GetType();
    const auto kind = std::ranges::find(kNameKinds, type, &NameKind::type);
    if (kind == std::end(kNameKinds))
        return;

    // The view model copies the entity; the entity itself stays ours.
    const auto entity = MakeToDoEntity(name, kind->fields);
    const bool added = notice.message == EdListMessage::Changed && !name.GetMarkedForDeletion();
    if (const char* line = added ? kind->addLine : kind->removeLine)
        LogInfo(line);
    (ToDoCenterViewModel().*(added ? kind->add : kind->remove))(entity->GetWrapper());
}

// A new to-do with neither type, priority nor contact has them unset, which the window writes as -1.
void OnToDoChanged(const CNotifyDataEdListElementForUI& notice)
{
    LogInfo("Begin EL_TODO Notification.");
    LogInfo("EL_TODO Notification: Successfully Type casted to CToDo.");
    const CToDo toDo(*notice.element);

    ToDoModel model;
    model.SetId(toDo.GetRecNum());
    model.SetDesc(ToBstr(toDo.GetName()).Get());
    model.SetStatusId(toDo.GetIsDone(), toDo.GetIsHidden());
    char date[kDateTextSize] = {};
    DateToString(date, toDo.GetDate(), kFourDigitYear);
    model.SetReminderDate(ToBstr(date).Get());

    int type = toDo.GetToDoType();
    int priority = toDo.GetPriority();
    const TextView contact = toDo.GetContact();
    if (notice.isNew && contact.empty() && type == 0 && priority == 0)
        type = priority = -1;
    model.SetNewToDoFields(type, priority, ToBstr(contact).Get(), ToBstr(toDo.GetTime()).Get());

    if (!toDo.GetDeleted() && notice.message != EdListMessage::Deleted)
    {
        LogInfo("EL_TODO Notification: EL_NOTIFY_EDLISTCHANGED case, Calling HandleToDoChangeNotification in Interop.");
        ToDoCenterViewModel().HandleToDoChangeNotification(model.GetWrapper());
    }
    else
    {
        LogInfo("EL_TODO Notification: EL_NOTIFY_EDLISTDELETE case, Calling function HandleToDoDeleteNotification.");
        ToDoCenterViewModel().HandleToDoDeleteNotification(model.GetWrapper());
    }
}

bool IsList(const CNotifyDataEdListElementForUI& notice, EdListTypeType type)
{
    return notice.list && notice.list->type == type;
}

// Hears of every change to a list, and passes on those to names and to-dos.
class ToDoDataChangedHandler : CNotify<CNotifyDataEdListElementForUI>
{
    void OnNotify(const CNotifyDataEdListElementForUI& notice) override
    {
        const auto message = static_cast<std::uint32_t>(notice.message);
        switch (message)
        {
        case 0:
        case 1:
            break;
        case 2:
        case 5:
        case 6:
        case 9:
            if (notice.element && IsList(notice, EdListTypeType::ToDos))
                LogInfo("EL_TODO Notification for [%d], which is not handled.", message);
            return;
        default:
            return;
        }
        if (!notice.element)
            return;
        if (IsList(notice, EdListTypeType::Names))
            OnNameChanged(notice);
        else if (IsList(notice, EdListTypeType::ToDos))
            OnToDoChanged(notice);
    }
};

class ToDoCoFileOpenedHandler : CNotify<CNotifySystemClosingDataSaved>, CNotify<CNotifyDataOpenSystem>
{
    void OnNotify(const CNotifySystemClosingDataSaved&) override { ToDoCenterViewModel().CoFileClosed(); }
    void OnNotify(const CNotifyDataOpenSystem&) override { ToDoCenterDataMgr::DynamicallyAddToDos(); }
};

ToDoDataChangedHandler g_dataChangedHandler;
ToDoCoFileOpenedHandler g_fileOpenedHandler;
ListenerSlot<ToDoCoFileOpenedHandler> g_secondFileOpenedHandler;

} // namespace

void ToDoCenterDataMgr::InitViewModelEvents()
{
    ToDoCenterViewModelEventWrapper::InitializeViewModelEvents();
}

void ToDoCenterDataMgr::CleanUpViewModelEvents()
{
    ToDoCenterViewModelEventWrapper::CleanUpViewModelEvents();
}

void ToDoCenterDataMgr::LoadMorvInformation()
{
    ToDoCenterViewModel model;
    Util::TString connection;
    GetDBConnectionString(connection);
    model.SetDBConnectionString(ToBstr(connection).Get());
}

bool ToDoCenterDataMgr::GetDBConnectionString(Util::TString& connection)
{
    const DBMgr::IDBFileMgr* manager = DBMgr::DBManager::GetActiveFileMgr();
    if (!manager)
        return false;
    connection = manager->GetConnectionString();
    return true;
}

void ToDoCenterDataMgr::InitCoFileOpenedListener()
{
    g_secondFileOpenedHandler.Start();
}

void ToDoCenterDataMgr::TermCoFileOpenedListener()
{
    g_secondFileOpenedHandler.Stop();
}

void ToDoCenterDataMgr::InitState() {}

void ToDoCenterDataMgr::SaveState() {}

void ToDoCenterDataMgr::TermDataChangeListener() {}

TESSARA_EXPORT void SaveToDoRPTState() {}

void ToDoCenterDataMgr::InitDataChangeListener() {}
