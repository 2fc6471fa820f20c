// The to-do centre's exports, and the callbacks that its window is given.

#include "platform/host/AppServicesLib/ApplicationCDS.h"
#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/FormsLib/WPFContainerFormShared.h"
#include "platform/host/FormsLib/WaitCursor.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/centres/todo/ToDoEntities.h"
#include "src/foundation/Commands.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/ListElements.h"
#include "src/foundation/NameTable.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/centres.h"

#include <cerrno>

namespace {

constexpr ULONG kToDoListOpenedEvent = 50;
constexpr int kToDoListFormId = 100008;
constexpr int kToDoListWidth = 940;
constexpr int kToDoListHeight = 450;
// Older files have no database that the window can reach.
constexpr int kFirstConnectableVersion = 22;

// What the window is launched with. The window and the host's to-do command agree on their meaning; the bridge only
// keeps them, for the whole life of the library.
char g_first[16] = "4";
char g_second[10] = "-1";
char g_third[10] = "-1";

// A null text, or one that does not fit, leaves the buffer empty and gives the C library's error number.
template <std::size_t Size>
int StoreParameter(char (&buffer)[Size], const char* text)
{
    if (text && CopyToBuffer(text, buffer, Size))
        return 0;
    buffer[0] = '\0';
    return text ? ERANGE : EINVAL;
}

// Gives the result for the third.
int StoreParameters(const char* first, const char* second, const char* third)
{
    StoreParameter(g_first, first);
    StoreParameter(g_second, second);
    return StoreParameter(g_third, third);
}

struct EntityLoad
{
    EdListView view;
    EntityFields fields;
    bool topLevelOnly;
    bool skipEqual; // leave out a name that the collection already holds
};

// A user who may not see the kind of name leaves the collection as it was.
void LoadEntities(ToDoMorvEntityCollection* collection, const EntityLoad& load)
{
    const CName any(0, FeatureType::Read);
    if (!ListPermissionAvailable(EdListTypeType::Names, load.view, ListAction::View, any, false, 0))
        return;
    ForEachElement<CName>(GetNameListPtr(), load.view, HideType::SkipHidden, [&](const CName& name) {
        if (load.topLevelOnly && name.GetSubLevel() != 0)
            return;
        auto entity = MakeToDoEntity(name, load.fields);
        if (load.skipEqual && collection->Find(entity.get()))
            return;
        // The collection owns the entity once it has taken it.
        collection->Add(entity.get());
        entity.release();
    });
}

void OnCustomerEntityLoadCommand(ToDoMorvEntityCollection* collection)
{
    LoadEntities(collection, {kCustomersView, {.fullName = true, .family = true}, false, false});
}

void OnVendorEntityLoadCommand(ToDoMorvEntityCollection* collection)
{
    LoadEntities(collection, {kVendorsView, {}, true, false});
}

void OnEmployeeEntityLoadCommand(ToDoMorvEntityCollection* collection)
{
    LoadEntities(collection, {kEmployeesView, {}, true, true});
}

// The window asks for the host's to-do list before it shows it; the host reads that list only on demand.
void LoadToDoList()
{
    LogInfo("OnToDoExecuteMorvCommand: LoadToDoList Command Found.");
    const std::unique_ptr<CAbstractEdListElement> record(EdListInstantiateEditClass(GetToDoListPtr(), 0));
    EdListTag* const list = record ? record->GetList() : nullptr;
    if (!list)
        return;
    list->keepLoaded = 1;
    if (list->flags & EdListTag::kLoaded)
        return;
    LogInfo("OnToDoExecuteMorvCommand: LoadToDoList Going to load edlist for the first time.");
    EdListLoader::GetEdListLoader()->LoadList(list);
    LogInfo("OnToDoExecuteMorvCommand: After LoadToDoList for to dos executed.");
}

void OnToDoExecuteMorvCommand(wchar_t* text)
{
    const Util::TString command(text);
    if (EqualsExactly(command, "LoadToDoList"))
        LoadToDoList();
    else if (EqualsExactly(command, "RefreshToDOList"))
    {
        LogInfo("OnToDoExecuteMorvCommand: RefreshToDoList Command Found.");
        EdListRefreshChanges(GetToDoListPtr());
        LogInfo("OnToDoExecuteMorvCommand: RefreshToDoList Finished");
    }
    else
        RunCommandText(command.c_str());
}

// The window gets the information once for each subscription.
void OnToDoLoadMorvInformation()
{
    const WaitCursor wait;
    ToDoCenterDataMgr::LoadMorvInformation();
    RegisterForToDoLoadMorvInformation(nullptr);
}

constexpr Named<EdListView> kNameKinds[] = {
    {"Customer", kCustomersView}, {"Employee", kEmployeesView}, {"Vendor", kVendorsView}};

// The host is asked for the country afresh for each comparison.
constexpr Named<int> kCountries[] = {{"US", 0}, {"CA", 1}, {"UK", 2}};

} // namespace

TESSARA_EXPORT HWND LaunchToDoCenter(HWND parent, int x, int y, int width, int height)
{
    return ToDoCenterWindow::Launch(parent, x, y, width, height, g_first, g_second, g_third);
}

TESSARA_EXPORT void LaunchAddEditToDo(HWND parent)
{
    ToDoCenterWindow::LaunchAddEditToDo(parent, g_first, g_second, g_third);
}

TESSARA_EXPORT void OpenWPFAddEditToDo(HWND parent, char* first, const char* second, const char* third)
{
    StoreParameters(first, second, third);
    ToDoCenterWindow::LaunchAddEditToDo(parent, g_first, g_second, g_third);
}

TESSARA_EXPORT void OpenWPFToDoList(const char* first, const char* second, char* third)
{
    StoreParameters(first, second, third);
    {
        // The host's form lives on; this object only asks for it.
        const WPFContainerFormShared form("Tessara.dll", "LaunchToDoCenter", kToDoListFormId, "To Do List",
                                          kToDoListWidth, kToDoListHeight, true);
    }
    TrackCount(kToDoListOpenedEvent, 1);
}

TESSARA_EXPORT int SetMorvwCmdParam(char* first, const char* second, char* third)
{
    return StoreParameters(first, second, third);
}

TESSARA_EXPORT void DeleteToDo(char* first, char* second, char* third)
{
    ToDoCenterViewModel().DeleteToDo(first, second, third);
}

TESSARA_EXPORT char* GetLeadName(int lead)
{
    return ToDoCenterWindow::GetLeadName(lead);
}

TESSARA_EXPORT int GetFiscalBegin()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? preferences->GetFiscalBegin() : 1;
}

TESSARA_EXPORT int GetLocale()
{
    for (const Named<int>& country : kCountries)
        if (EqualsExactly(ApplicationCDS::GetInstance()->GetCountry(), country.name))
            return country.value;
    return 0;
}

TESSARA_EXPORT char* GetDBConnectionString()
{
    const DBMgr::IDBFileMgr* manager = DBMgr::DBManager::GetActiveFileMgr();
    if (!manager || manager->GetDatabaseKind() == DBMgr::DatabaseKind::Legacy)
        return nullptr;
    if (LeadingNumberOrZero(manager->GetFileMetaData(manager->GetFileName()).version) < kFirstConnectableVersion)
        return nullptr;
    return LocalCopy(manager->GetConnectionString());
}

TESSARA_EXPORT bool IsToDoEdlistPermissionsAvailable(unsigned int code, const char* kindName)
{
    if (code > 3)
        return false;
    if (code == 0 || TextView(kindName).empty())
        return true;
    const EdListView* view = FindNamed(kNameKinds, kindName);
    if (!view)
        return true;
    const LentElement lent = BorrowElement(GetNameListPtr(), 0);
    if (!lent)
        return true;
    return ListPermissionAvailable(EdListTypeType::Names, *view, ListAction::View, *lent, false, 0);
}

TESSARA_EXPORT void SubscribeToToDoRepositoryEvents()
{
    RegisterForCustomerEntityLoadCommand(OnCustomerEntityLoadCommand);
    RegisterForVendorEntityLoadCommand(OnVendorEntityLoadCommand);
    RegisterForEmployeeEntityLoadCommand(OnEmployeeEntityLoadCommand);
    RegisterForToDoExecuteMorvCommand(OnToDoExecuteMorvCommand);
    RegisterForToDoLoadMorvInformation(OnToDoLoadMorvInformation);
    ToDoCenterDataMgr::InitViewModelEvents();
    SaveToDoRPTState();
}

TESSARA_EXPORT void UnSubscribeToToDoRepositoryEvents()
{
    ToDoCenterDataMgr::CleanUpViewModelEvents();
}
