// What the statement reminders' set-up window needs of the host's templates: the e-mail templates of statements and
// the statement form templates, by name and id, the company's name for a preview, and the host's two editors.

#include "platform/host/CommandsUiLib/WindowManager.h"
#include "platform/host/EditListLib/ListResources.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/FormStylesLib/FormsCustomization.h"
#include "platform/host/FormsLib/FormWin.h"
#include "platform/host/FormsLib/TemplateEditorForm.h"
#include "platform/host/ListsLib/CCustomStyle.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/windows/Errors.h"
#include "src/email/reminders/ReminderText.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/email.h"

namespace {

using boost::property_tree::ptree;

constexpr int kFormTemplatesList = static_cast<int>(EdListTypeType::CustomStyles);
constexpr int kStatementChoice = 5;
constexpr EdListView kStatementForms = 4;
// The kind that the host's template editor takes the list for when it is opened from here.
constexpr LONG kEditorListKind = 2;

constexpr int kFailed = 0;
constexpr int kDone = 1;

using ListResource = Owner<EdListResCritTag*, EdListCritFreeResource>;

ptree Entry(LONG id, const char* name)
{
    ptree entry;
    entry.put("id", std::to_string(id));
    entry.put("name", std::string(name));
    return entry;
}

// Written compactly, with an empty list as an empty text. Gives whether the text reached the caller.
bool HandOut(char** out, const char* member, const ptree& list)
{
    ptree root;
    root.add_child(member, list);
    if (!out)
        return false;
    *out = GetOnHeap(WriteJson(root, false));
    return *out != nullptr;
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
        if (!HandOut(templates, "emailTemplate", entries))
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
        if (!HandOut(templates, "styleTemplate", entries))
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
