// The form templates that the ribbon offers for printing bill payments and payment receipts.

#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/ListsLib/CCustomStyle.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Json.h"
#include "src/foundation/Log.h"
#include "src/foundation/LoggedCopy.h"
#include "tessara/navigation.h"

#include <string>

namespace {

constexpr EdListView kBillPaymentStyles = 10;
constexpr EdListView kPaymentReceiptStyles = 9;

using StylePreference = void (PrefsTag::*)(CCustomStyle&) const;

// The caller frees the copy with LocalFree. Null when memory runs out.
char* GetStringDataOnHeap(const std::string& text)
{
    return LocalCopy(text, {"PayRcptCustomize::GetStringDataOnHeap content size=%uld",
                            "PayRcptCustomize::GetStringDataOnHeap LocalAlloc allocated %uld bytes",
                            "PayRcptCustomize::GetStringDataOnHeap LocalAlloc returned NULL, GetLastError = %d"});
}

// The form's own template comes first; without one, the preference's stands in for it.
std::string TemplateList(LONG currentId, StylePreference preference, EdListView styles)
{
    // An id below 1 means that the form has no template, and only then is the preference read.
    // Without preferences the id stays below 1, so the list is expected to keep the order of the
    // walk.
    if (const PrefsTag* preferences = currentId < 1 ? PrefGetPrefHandle() : nullptr)
    {
        // The getter is chosen by the caller through a pointer to member and fills this style,
        // whose record number then becomes the current id.
        CCustomStyle style(0, FeatureType::Read);
        (preferences->*preference)(style);
        currentId = style.GetRecNum();
    }

    boost::property_tree::ptree list;
    // Without a styles list the array stays empty, but the document is still written, so the
    // caller gets text in this case too.
    if (EdListTag* templates = EdListTypeToList(EdListTypeType::CustomStyles))
    {
        EdListViewIter walk(templates, styles, HideType::SkipHidden);
        CCustomStyle style(0, FeatureType::Read);
        // One style object is filled again at each step, so an entry must copy what it needs from
        // it. An empty view ends the loop at once.
        for (walk.First(style); style.IsValid(); walk.Next(style))
        {
            boost::property_tree::ptree entry;
            entry.put("StyleName", std::string(style.GetName()));
            entry.put("RecNum", std::to_string(style.GetRecNum()));
            // With styles 5, 8 and 12 and 8 as the current one, the result is 8, 5, 12. The empty
            // key makes each child an element of an array. A current template that is hidden is
            // not met in the walk, so nothing is moved to the front.
            if (style.GetRecNum() == currentId)
                list.push_front({"", entry});
            else
                list.push_back({"", entry});
        }
    }
    boost::property_tree::ptree document;
    document.add_child("TemplateCustomStyle", list);
    return WriteJson(document);
}

} // namespace

// The pointer's old value is overwritten, not freed, so the caller must not pass in a copy it
// still owns.
TESSARA_EXPORT void GetBillPaymentTemplateList(char** templates, bool isCheck)
{
    // Only the source of the current id depends on the flag: checks and card payments share one
    // preference and one view of the styles.
    const LONG currentId = isCheck ? CBillPmtCheckForm::GetCurrentBillPmtTransTemplateId()
                                   : CBillPmtCreditCardForm::GetCurrentBillPmtTransTemplateId();
    *templates = GetStringDataOnHeap(TemplateList(currentId, &PrefsTag::GetBillPaymentStyle, kBillPaymentStyles));
}

TESSARA_EXPORT void GetPaymentReceiptTemplateList(char** templates)
{
    const LONG currentId = CReceivePaymentsForm::GetCurrentPayRcptTransTempalteId();
    *templates = GetStringDataOnHeap(TemplateList(currentId, &PrefsTag::GetPaymentReceiptStyle, kPaymentReceiptStyles));
}
