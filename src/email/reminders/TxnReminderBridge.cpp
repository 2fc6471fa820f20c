// Invoice and statement payment reminders: the windows' requests to the host's reminder engine, and what the
// statement reminders' set-up window needs of the host's templates. The windows speak JSON; the engine speaks property
// trees, and answers each request with a status that the exports hand back as it stands. Nothing is kept between
// calls.

#include "platform/host/CommandsUiLib/OneTimeMessages.h"
#include "platform/host/CommandsUiLib/WindowManager.h"
#include "platform/host/DunningEngine/TxnReminderEngine.h"
#include "platform/host/DunningEngine/TxnReminderTimer.h"
#include "platform/host/EditListLib/ListResources.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/FormStylesLib/FormsCustomization.h"
#include "platform/host/FormsLib/FormViewType.h"
#include "platform/host/FormsLib/FormWin.h"
#include "platform/host/FormsLib/TemplateEditorForm.h"
#include "platform/host/ListsLib/CCustomStyle.h"
#include "platform/host/PermissionsEngine/Group.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/interop/TxnReminders.h"
#include "platform/windows/Errors.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/LoggedCopy.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/email.h"

#include <cstring>
#include <new>
#include <string>

namespace {

using boost::property_tree::ptree;

constexpr ULONG kPromptEvent = 242;
constexpr int kTargetUserMoveConfirmed = 2643;
constexpr int kRemindersSetupDontRemind = 2644;
constexpr std::size_t kGroupNameLimit = 50;
constexpr std::size_t kGroupDescriptionLimit = 250;
constexpr int kCustomersFailed = 10;
constexpr DWORD kOutOfMemory = 8;

// Each export's own failures, apart from the engine's statuses.
constexpr int kFailed = 0;
constexpr int kDone = 1;

struct KindWord
{
    const char* word;
    FormViewType type;
};

constexpr KindWord kKindWords[] = {
    {"Invoice", FormViewType::Invoice},
    {"Statement", FormViewType::Statement},
};

// "Invoice" and "Statement", compared exactly; any other word, or none, is logged and gives FormViewType::Unknown.
FormViewType GetTxnViewType(const char* kind)
{
    for (const auto& [word, type] : kKindWords)
        if (kind && std::strcmp(kind, word) == 0)
            return type;
    LogError("TxnReminder:Tessara:GetTxnViewType : Unexpected transaction or non-transaction type ");
    return FormViewType::Unknown;
}

// The word of a form view type; empty for one that has none.
const char* KindWordOf(int formViewType)
{
    for (const auto& [word, type] : kKindWords)
        if (static_cast<int>(type) == formViewType)
            return word;
    return "";
}

// A LocalAlloc copy that the caller frees with LocalFree; null, after a log line, when memory runs out.
char* GetOnHeap(const std::string& text)
{
    return LocalCopy(text, {"TxnReminder::GetOnHeap content size=%uld",
                            "TxnReminder::GetOnHeap LocalAlloc allocated %uld bytes",
                            "TxnReminder::GetOnHeap LocalAlloc returned NULL, GetLastError = %d", Util::kLogTrace});
}

// Gives whether the text reached the caller.
bool HandOut(char** out, const std::string& text)
{
    if (!out)
        return false;
    *out = GetOnHeap(text);
    return *out != nullptr;
}

// The document's one member holds the list; an empty list is written as an empty text.
std::string Document(const char* member, const ptree& list, bool indented = true)
{
    ptree root;
    root.add_child(member, list);
    return WriteJson(root, indented);
}

// The caller's JSON as the engine's object; false, after the log line, when the text is not JSON or the engine
// does not take it.
template <class EngineObject>
bool ParseInto(EngineObject& object, const char* json, const LogFormat& refusal)
{
    bool taken = false;
    Guarded(Silently, [&] { taken = object.SetPtree(ReadJson(json)); });
    if (!taken)
        LogError(refusal);
    return taken;
}

FormViewType ViewTypeOf(const char* kind)
{
    return GetTxnViewType(kind);
}

FormViewType ViewTypeOf(FormViewType kind)
{
    return kind;
}

// A request that hands nothing out: the entering line, the request on the engine of the kind (a word or a form view
// type), and the exiting line when the engine did it.
template <class Kind, class Request>
int Requested(const char* name, Kind kind, Request request)
{
    LogInfo("TxnReminder::Entering %s", name);
    TxnReminderStatusCode status = 0;
    TxnReminderEngine engine(ViewTypeOf(kind));
    if (request(engine, status))
        LogInfo("TxnReminder::Exiting %s", name);
    return status;
}

void QueueReminderTimer()
{
    // Constructing the timer queues it; the host's loop then owns it.
    static_cast<void>(new (std::nothrow) TxnReminderTimer);
}

// The statement form templates are the custom styles of statements, loaded as a list to choose from.
constexpr int kFormTemplatesList = static_cast<int>(EdListTypeType::CustomStyles);
constexpr int kStatementChoice = 5;
constexpr EdListView kStatementForms = 4;
// The kind that the host's template editor takes the list for when it is opened from here.
constexpr LONG kEditorListKind = 2;

using ListResource = Owner<EdListResCritTag*, EdListCritFreeResource>;

ptree Entry(LONG id, const char* name)
{
    ptree entry;
    entry.put("id", std::to_string(id));
    entry.put("name", std::string(name));
    return entry;
}

// The form templates' list, or null after the host's assertion and the caller's log line.
ListResource LoadFormTemplates(const LogFormat& unavailable)
{
    ListResource resource(ElCritLoadAddNewResource(kFormTemplatesList, kStatementChoice));
    if (!resource)
    {
        Verify(false, "hCritRes");
        LogError(unavailable);
    }
    return resource;
}

} // namespace

TESSARA_EXPORT int GetAllReminderSets(const char* kind, char** sets)
{
    return Guarded(kFailed, "TxnReminder: GetAllReminderSets exception occurred: %s", [&] {
        LogInfo("TxnReminder::Entering %s", "GetAllReminderSets");
        TxnReminderStatusCode status = 0;
        TxnReminderEngine engine(GetTxnViewType(kind));
        std::vector<TxnReminderSet> found;
        if (!engine.GetAllReminderSets(status, found))
            return status;
        ptree list;
        for (const TxnReminderSet& set : found)
        {
            ptree tree;
            if (!set.GetPtree(tree))
            {
                LogError("TxnReminder: GetAllReminderSets - Error in JSON serialization");
                return kFailed;
            }
            list.push_back({"", tree});
        }
        if (!HandOut(sets, Document("reminderSets", list)))
            return kFailed;
        LogInfo("TxnReminder::Exiting %s", "GetAllReminderSets");
        return status;
    });
}

TESSARA_EXPORT int AddOrUpdateReminderSet(const char* kind, const char* json, char** setId)
{
    return Guarded(kFailed, "TxnReminder: AddOrUpdateReminderSet exception occurred: %s", [&] {
        LogInfo("TxnReminder::Entering %s", "AddOrUpdateReminderSet");
        TxnReminderSet set;
        if (!ParseInto(set, json, "TxnReminder:Tessara:AddOrUpdateReminderSet : Exception in json parsing"))
            return kFailed;
        TxnReminderStatusCode status = 0;
        TxnReminderEngine engine(GetTxnViewType(kind));
        if (!engine.AddOrUpdateReminderSet(status, set))
            return status;
        HandOut(setId, std::to_string(set.GetRuleSetId()));
        LogInfo("TxnReminder::Exiting %s", "AddOrUpdateReminderSet");
        return status;
    });
}

TESSARA_EXPORT int DeleteReminderSet(const char* kind, int setId)
{
    return Guarded(kFailed, "TxnReminder: DeleteReminderSet exception occurred: %s", [&] {
        return Requested("DeleteReminderSet", kind, [&](TxnReminderEngine& engine, auto& status) {
            return engine.DeleteReminderSet(status, setId);
        });
    });
}

TESSARA_EXPORT int DeleteReminder(const char* kind, std::uint32_t ruleId)
{
    return Guarded(kFailed, "TxnReminder: DeleteReminder exception occurred: %s", [&] {
        TxnReminderStatusCode status = 0;
        TxnReminderEngine engine(GetTxnViewType(kind));
        engine.DeleteReminderRule(status, ruleId);
        return status;
    });
}

// Target groups are kept with the invoices' reminders, whatever the window shows.
TESSARA_EXPORT int AddOrUpdateTargetGroup(const char* json, char** groupId)
{
    return Guarded(kFailed, "TxnReminder: AddOrUpdateTargetGroup exception occurred: %s", [&] {
        LogInfo("TxnReminder::Entering %s", "AddOrUpdateTargetGroup");
        TxnReminderTargetGroup group;
        if (!ParseInto(group, json, "TxnReminder: TxnReminderTargetGroup - SetPTree failed to execute"))
            return kFailed;
        TxnReminderStatusCode status = 0;
        TxnReminderEngine engine(FormViewType::Invoice);
        if (!engine.AddOrUpdateTargetGroup(status, group))
            return status;
        HandOut(groupId, std::to_string(group.GetTargetGroupId()));
        LogInfo("TxnReminder::Exiting %s", "AddOrUpdateTargetGroup");
        return status;
    });
}

TESSARA_EXPORT int DeleteTargetGroup(int groupId)
{
    return Guarded(kFailed, "TxnReminder: DeleteTargetGroup exception occurred: %s", [&] {
        return Requested("DeleteTargetGroup", FormViewType::Invoice, [&](TxnReminderEngine& engine, auto& status) {
            return engine.DeleteTargetGroup(status, groupId);
        });
    });
}

// The permission engine's customer groups, as target groups. A name or description beyond the engine's limits
// fails the whole list.
TESSARA_EXPORT int GetCustomerGroups(char** groups)
{
    return Guarded(kFailed, "TxnReminder: GetCustomerGroups exception occurred: %s", [&] {
        LogInfo("TxnReminder::Entering %s", "GetCustomerGroups");
        std::vector<Group*> found;
        const Util::Status status = Group::GetGroups(Group::kCustomers, found);
        if (!status.Succeeded())
        {
            LogError("TxnReminder::Fetching GetGroups from DLP failed with errorstatus:%d", status.Code());
            return kFailed;
        }
        ptree list;
        for (const Group* permissionGroup : found)
        {
            TxnReminderTargetGroup group;
            group.SetTargetGroupId(permissionGroup->GetId());
            const Util::TString name = permissionGroup->GetGroupName();
            if (name.Length() > kGroupNameLimit)
            {
                LogError("TxnReminder::Target group name's length limit exceeded");
                return kFailed;
            }
            group.SetTargetGroupName(name);
            group.SetTargetGroupType(static_cast<std::int16_t>(permissionGroup->GetGroupType()));
            const Util::TString description = permissionGroup->GetGroupDesc();
            if (description.Length() > kGroupDescriptionLimit)
            {
                LogError("TxnReminder::Target group description's length limit exceeded");
                return kFailed;
            }
            group.SetTargetGroupDescription(description);
            ptree tree;
            group.GetPtree(tree);
            list.push_back({"", tree});
        }
        if (!HandOut(groups, Document("customergroups", list)))
            return kFailed;
        LogInfo("TxnReminder::Exiting %s", "GetCustomerGroups");
        return kDone;
    });
}

TESSARA_EXPORT int GetCustomers(char** customers)
{
    LogInfo("TxnReminder::Entering %s", "GetCustomers");
    bool handedOut = false;
    try
    {
        TxnReminderStatusCode status = 0;
        TxnReminderEngine engine(FormViewType::Invoice);
        ptree tree;
        if (!engine.GetUserDetails(status, tree))
            return status;
        handedOut = HandOut(customers, WriteJson(tree));
        if (!handedOut)
        {
            LogError("TxnReminderBridge::GetCustomers customerData from GetOnHeap is NULL");
            return kCustomersFailed;
        }
        LogInfo("TxnReminder::Exiting %s", "GetCustomers");
        return status;
    }
    catch (const boost::property_tree::ptree_error& error)
    {
        LogError("TxnReminderBridge::GetCustomers Ptree error occurred = %s", error.what());
    }
    catch (...)
    {
        const Failure failure = TakeCurrentFailure();
        if (failure.IsStandard())
            LogError("TxnReminderBridge::GetCustomers exception occurred, GetLastError - %s", failure.what);
        else
            LogError("TxnReminderBridge::GetCustomers Generic exception occurred, GetLastError - %d", GetLastError());
    }
    return GetLastError() == kOutOfMemory || !handedOut ? kCustomersFailed : kFailed;
}

TESSARA_EXPORT bool HasSendReminderPermission(const char* kind)
{
    return Guarded(false, "TxnReminder: HasSendReminderPermission exception occurred: %s",
                   [&] { return TxnReminderEngine::HasSendReminderPermission(GetTxnViewType(kind), 0); });
}

TESSARA_EXPORT bool LaunchTxnReminderSetupWindow(int formViewType)
{
    return Guarded(false, "TxnReminder: LaunchTxnReminderSetupWindow exception occurred: %s",
                   [&] { return TxnReminderInterop::LaunchTxnReminderSetupWindow(KindWordOf(formViewType)); });
}

TESSARA_EXPORT int LaunchTxnReminderPrompt()
{
    Guarded(Complaint("TxnReminder: Unable to track the reminder prompt: %s",
                      "TxnReminder: Unable to track the reminder prompt"),
            [] { TrackText(kPromptEvent, "EventSource=InvoicePaymentReminders,EventId=TxnReminderPromptLaunched"); });
    return Guarded(0, "TxnReminder: LaunchTxnReminderPrompt exception occurred: %s",
                   [] { return TxnReminderInterop::ShowSendReminderPromptDialog(); });
}

TESSARA_EXPORT int LaunchSendNowEmailErrorPrompt()
{
    return Guarded(0, "TxnReminder: LaunchSendNowEmailErrorPrompt exception occurred: %s",
                   [] { return TxnReminderInterop::ShowSendNowCustomerEmailErrorPromptDialog(); });
}

TESSARA_EXPORT int LaunchSetupRemindersFTUScreen()
{
    return Guarded(0, "TxnReminder: LaunchSetupRemindersFTUScreen exception occurred: %s",
                   [] { return TxnReminderInterop::LaunchSetupRemindersFTUScreen(); });
}

TESSARA_EXPORT void LaunchManageEmailList()
{
    Guarded("TxnReminder: LaunchManageEmailList exception occurred: %s",
            [] { TxnReminderInterop::LaunchManageEmailList(); });
}

TESSARA_EXPORT bool CanTargetUserMovedAnotherTargetGroup()
{
    return Guarded(false, "TxnReminder: CanTargetUserMovedAnotherTargetGroup exception occurred: %s",
                   [] { return OneTimeMessageAsked(kTargetUserMoveConfirmed, nullptr) != 0; });
}

TESSARA_EXPORT void SaveTargetUserMoveConfirmation()
{
    Guarded("TxnReminder: SaveTargetUserMoveConfirmation exception occurred: %s",
            [] { SetOneTimeMessageAsked(kTargetUserMoveConfirmed); });
}

TESSARA_EXPORT void SetSetupRemindersFTUDontRemindCheckBox()
{
    Guarded("TxnReminder: SetSetupRemindersFTUDontRemindCheckBox exception occurred: %s",
            [] { SetOneTimeMessageAsked(kRemindersSetupDontRemind); });
}

TESSARA_EXPORT void StartInvoiceReminderTimer()
{
    Guarded("TxnReminder: StartInvoiceReminderTimer exception occurred: %s", QueueReminderTimer);
}

TESSARA_EXPORT void UpdateCurrentlyRunningInvoiceTimer()
{
    Guarded("TxnReminder: UpdateCurrentlyRunningInvoiceTimer exception occurred: %s", [] {
        TxnReminderTimerUtil::KillRunningTimerIfAny();
        QueueReminderTimer();
    });
}

// What the statement reminders' set-up window needs of the host's templates: the e-mail templates of statements and
// the statement form templates, by name and id, the company's name for a preview, and the host's two editors.

TESSARA_EXPORT int GetSerialisedEmailTemplatesforSTMT(char** templates)
{
    const auto failed = [] {
        LogError("TxnReminderBridge::GetSerialisedEmailTemplatesforSTMT exception occurred, GetLastError - %d",
                 GetLastError());
    };
    return Guarded(kFailed, failed, [&] {
        CMessageTemplateList* list = CMessageTemplateList::Load(CMessageTemplateList::kStatementTemplates);
        if (!list)
        {
            LogError("TxnReminderBridge::GetSerialisedEmailTemplatesforSTMT: Unable to to fetch email template list");
            return kFailed;
        }
        ptree entries;
        for (const CMessageTemplateData* data : list->GetTemplateDataList())
            entries.push_back({"", Entry(data->GetTemplateId(), data->GetTemplateName().c_str())});
        if (!HandOut(templates, Document("emailTemplate", entries, false)))
            return kFailed;
        LogTrace("TxnReminderBridge::Exiting %s", "GetSerialisedEmailTemplatesforSTMT");
        return kDone;
    });
}

TESSARA_EXPORT int GetSerialisedStyleTemplatesforSTMT(char** templates)
{
    const auto failed = [] {
        LogError("TxnReminderBridge::GetSerialisedStyleTemplatesforSTMT exception occurred, GetLastError - %d",
                 GetLastError());
    };
    return Guarded(kFailed, failed, [&] {
        const ListResource resource =
            LoadFormTemplates("TxnReminderBridge:Cannot Continue--check for hCritRes failed.");
        if (!resource)
            return kFailed;
        ptree entries;
        EdListViewIter walk(resource->list, kWholeList, HideType::SkipHidden);
        CCustomStyle style(0, FeatureType::Read);
        for (walk.First(style); style.IsValid(); walk.Next(style))
            if (style.GetStyleView() == kStatementForms)
                entries.push_back({"", Entry(style.GetRecNum(), style.GetName(nullptr, NameModType::Plain))});
        if (!HandOut(templates, Document("styleTemplate", entries, false)))
            return kFailed;
        LogTrace("TxnReminderBridge::Exiting %s", "GetSerialisedStyleTemplatesforSTMT");
        return kDone;
    });
}

// Null also while no company is open.
TESSARA_EXPORT char* GetCompanyNameForTemplate()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? LocalCopy(preferences->GetCompanyName()) : nullptr;
}

// Opens the first statement template with the id; the editor works on a copy of it.
TESSARA_EXPORT void DisplayTemplateEditForm(int templateId)
{
    const auto failed = [] {
        LogError("TxnReminderBridge::DisplayTemplateEditForm exception occurred, GetLastError - %d", GetLastError());
    };
    Guarded(failed, [&] {
        CMessageTemplateList* list = CMessageTemplateList::Load(CMessageTemplateList::kStatementTemplates);
        if (!list)
        {
            LogError("TxnReminderBridge::DisplayTemplateEditForm Failed to get message template list!!!");
            return;
        }
        list->SetKind(kEditorListKind);
        std::int64_t position = 0;
        for (const CMessageTemplateData* data : list->GetTemplateDataList())
        {
            if (data->GetTemplateId() == templateId)
            {
                CMessageTemplateData copy(*data);
                PrefSendForms::SetCurrentTemplateRow(position);
                TempalteEditorForm::Display(list, &copy, false);
                return;
            }
            ++position;
        }
        LogError("TxnReminderBridge::DisplayTemplateEditForm No Style Template found with id - %d", templateId);
    });
}

TESSARA_EXPORT int CustomizePDFTemplate(char* styleName)
{
    const auto failed = [] {
        LogError("TxnReminderBridge::CustomizePDFTemplate exception occurred, GetLastError - %d", GetLastError());
    };
    return Guarded(kFailed, failed, [&] {
        HWND window = WMFrontWindow();
        if (!window)
        {
            LogError("TxnReminderBridge::CustomizePDFTemplate Failed to get window handle!!!");
            return kFailed;
        }
        FormWinTag* form = RecordOf(window);

        ListResource resource = LoadFormTemplates("TxnReminderBridge::Cannot Continue--check for hCritRes failed.");
        if (!resource)
            return kFailed;
        const int recNum = EdListCritResStringToItem(resource.Get(), styleName, 0);
        if (recNum < 0)
        {
            LogError("TxnReminderBridge::Cannot Continue--styleRecnum is negative.");
            return kFailed;
        }
        CCustomStyle style(recNum, FeatureType::Read);
        FormsCustomizationProcess("AdvancedHeader", style, FormWinGetWindow(form));
        resource.Reset();
        LogTrace("TxnReminder::Exiting %s", "CustomizePDFTemplate");
        return kDone;
    });
}
