/*
 * Retitles two columns in the company's sales order templates and rebuilds or drops the SOFW data
 * source and worksheet. RegenerateSOFWDataModel checks a company preference first and runs the
 * template upgrade while that preference is not "1". It then destroys both shared instances before
 * it asks for a source to regenerate. CleanupSOFWDataModel does the same teardown and builds
 * nothing afterwards.
 */
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/FormStylesLib/SalesOrderStyle.h"
#include "platform/host/ListsLib/CCustomStyle.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Owner.h"
#include "src/inventory/fulfilment/Fulfilment.h"
#include "tessara/inventory.h"

#include <string>

namespace {

constexpr const char* kUpgradedKey = "SOFW_DEF_TEMPL_UPGRADED";
constexpr EdListView kSalesOrderForm = 6;

// The column titles of the upgraded templates, in the host's strings.
constexpr WORD kTemplateStrings = 9950;
constexpr WORD kBackorderedTitle = 177;
constexpr WORD kOrderedTitle = 176;

void DeleteStyle(SalesOrderStyle* style)
{
    delete style;
}

using OwnedStyle = Owner<SalesOrderStyle*, DeleteStyle>;
using StyleListLock = Owner<SalesOrderStyle*, &SalesOrderStyle::m_ReleaseStyleNListLock>;

void Retitle(SalesOrderStyle& style, int fieldId, WORD title)
{
    // A style that lacks the column is left alone, so one missing column does not stop the other
    // from being retitled.
    ColumnField* field = style.GetFieldManager()->GetColumnFieldByID(fieldId);
    if (!field)
        return;
    Util::TString text;
    text.LoadStringA(GetMorvWinInstance(), kTemplateStrings, title);
    field->SetTitle(text, FieldTextOptions{});
}

// A template without a name, or whose list is locked by someone else, is left as it is.
void UpgradeStyle(const CCustomStyle& template_)
{
    const OwnedStyle style(new SalesOrderStyle(nullptr, FeatureType::Read));
    const char* shown = template_.GetName(nullptr, NameModType::Plain);
    if (!shown || !*shown)
        return;
    // The name is held in its own string because both the read and the later write need the same
    // text.
    const std::string name = shown;
    style->m_Read(name.c_str(), true, true);
    if (!style->m_LockStyleNList(nullptr))
        return;
    // Declared after the style, so it is destroyed first: the release is a member of the style and
    // must run before the delete.
    const StyleListLock lock(style.Get());
    Retitle(*style, FieldManager::kBackorderedColumn, kBackorderedTitle);
    Retitle(*style, FieldManager::kOrderedColumn, kOrderedTitle);
    style->m_Write(name.c_str());
}

} // namespace

bool UpgradeSalesOrderStyleTemplate()
{
    LogInfo("Running UpgradeSalesOrderStyleTemplate once for this company file.");
    return Guarded(Complaint("Error occurred while upgrading style template.").As(Util::kLogInformation), [] {
        CCustomStyle style(FeatureType::Read);
        EdListViewIter walk(GetCustomStyleListPtr(), kWholeList, HideType::ShowAll);
        for (walk.First(style); style.IsValid(); walk.Next(style))
            if (style.GetStyleView() == kSalesOrderForm)
                UpgradeStyle(style);
    });
}

// The second parameter is ignored; scope and flag go to Regenerate.
void RegenerateSOFWDataModel(int scope, int, bool flag)
{
    Util::TString upgraded;
    DBPreferences::GetCompanyDBPreference(kUpgradedKey, upgraded);
    // The mark is written only after the upgrade returns true, so a failed run is tried again at
    // the next regeneration.
    if (Util::CompareStrings(upgraded.c_str(), "1", Util::CaseSensitive) != 0 && UpgradeSalesOrderStyleTemplate())
        DBPreferences::SetCompanyDBPreference(kUpgradedKey, "1");
    SOFW::DataSource::Destroy();
    SOFW::Worksheet::DeleteInstance();
    // Asked for only after the teardown; with no source the function ends without rebuilding.
    if (SOFW::DataSource* source = SOFW::DataSource::Instance())
        source->Regenerate(SOFW::kRegenerateAll, flag, scope);
}

void CleanupSOFWDataModel()
{
    SOFW::DataSource::Destroy();
    SOFW::Worksheet::DeleteInstance();
}
