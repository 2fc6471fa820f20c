// The values that the chosen field of a permission rule may take, as the group windows offer them: a host list's
// records, fixed choices, a host pick list or a custom field's choices, each as a field-list document.

#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/FormsLib/PickList.h"
#include "platform/host/ListsLib/CClass.h"
#include "platform/host/ListsLib/CCustType.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ListsLib/CPaySchedule.h"
#include "platform/host/ListsLib/CSalesRep.h"
#include "platform/host/ListsLib/CSalesTaxCode.h"
#include "platform/host/ListsLib/Instance.h"
#include "platform/host/ToolsLib/Regions.h"
#include "platform/host/UtilitiesLib/Memory.h"
#include "src/company_controls/permissions/CustomFieldCache.h"
#include "src/company_controls/permissions/FieldList.h"
#include "tessara/company_controls.h"

#include <cctype>
#include <cmath>
#include <span>
#include <string>
#include <unordered_set>

namespace {

constexpr EdListView kEmployeeNames = 3;
constexpr EdListView kSalesTaxItems = 11;
// An exclusive bound: the country loop asks for codes 0 to 29.
constexpr int kCountryCodes = 30;
// An inclusive bound: the state loop asks for codes 1 to 78.
constexpr int kLastStateCode = 78;

// Each valid element of the walk, from the first.
template <class Element, class Views, class Visit>
void Walk(EdListTag* list, const Views& views, HideType hide, Visit visit)
{
    // One element is reused for the whole walk, so a visitor must copy what it wants to keep
    // before it returns.
    Element element(FeatureType::Read);
    EdListViewIter walk(list, views, hide);
    for (walk.First(element); element.IsValid(); walk.Next(element))
        visit(element);
}

// One entry a record: its name as `name` reads it, and its record number.
template <class Element, class Views, class Name>
char* RecordList(EdListTag* list, const Views& views, HideType hide, Name name)
{
    FieldList document;
    // The id is the record number of the host's list, not a position, so skipped records do not
    // shift the ids of the others.
    Walk<Element>(list, views, hide, [&](const Element& element) { document.Add(name(element), element.GetRecNum()); });
    return document.Document();
}

const char* PlainName(const CAbstractEdListElement& element)
{
    return element.GetName();
}

void ReleasePickList(PickListRecord* record)
{
    Util::GetMemoryManager().Free(record);
}

// An entry without a text is shown as "N/A".
char* GetPickListChoices(int pickListId)
{
    // The owner gives the record back to the host's memory manager on each way out, including an
    // exception while the document is built.
    const Owner<PickListRecord*, ReleasePickList> record(PickListIDLoadResource(GetMorvListsInstance(), pickListId));
    // A pick list that cannot be loaded gives the empty text, which differs from a document
    // without entries.
    if (!record)
        return NoValueList();
    FieldList document;
    // The record carries its own count, and the span keeps the loop within it.
    for (const PickListEntry& entry : std::span(record->entries, static_cast<std::size_t>(record->count)))
        document.Add(entry.text[0] ? entry.text : "N/A", entry.id);
    return document.Document();
}

// Ties a field id to the function that lists its values. The id is a double because the exports
// receive it so, and whole numbers of this size compare exactly.
struct ValueList
{
    double fieldId;
    char* (*list)();
};

// The custom fields of the entity have values only while its field list is the one last read.
char* Dispatched(std::span<const ValueList> lists, double fieldId, PermissionEntity entity)
{
    // Built-in rows are tried first and must match exactly: 33 finds its row, 33.5 finds none.
    for (const ValueList& row : lists)
        if (row.fieldId == fieldId)
            return row.list();
    const int code = static_cast<int>(entity);
    // The range is tested before the fraction is cut off, so 201.7 is looked up as 201 while 231.5
    // is refused. A filled cache that lacks the id still gives a document, only one without
    // entries.
    if (fieldId >= kFirstCustomFieldId && fieldId <= kLastCustomFieldId && !CachedCustomFields(code).empty())
        return GetCustomFieldValuesList(static_cast<int>(std::trunc(fieldId)), code);
    // Reached by fields that have no choices to offer, such as a customer's credit limit (36) and
    // open balance (92).
    return NoValueList();
}

// The ids must stay equal to those of the customers' field table. Preferences are not asked here,
// so 65 lists the classes even when the field itself is not shown.
constexpr ValueList kCustomerValues[] = {
    {33, GetCustomerTypeList}, {34, GetSalesRepList},     {1, GetStatusList},
    {58, GetCurrencyList},     {29, GetSalesTaxCodeList}, {30, GetSalesTaxItemList},
    {42, GetStateList},        {44, GetCountryList},      {65, GetClassesList},
};

// Each built-in employee field has a row here, so for employees the empty text comes from custom
// or unknown ids, or from a pick list that did not load.
constexpr ValueList kEmployeeValues[] = {
    {28, GetMorvPPartTimeTypeList},
    {112, GetEmploymentTypeList},
    {32, GetMaritalStatusTypeList},
    {25, GetStateList},
    {24, GetCityList},
    {4, GetEmployeePayPeriodType},
    {1, GetStatusList},
    {33, GetEmployeeExemptList},
    {34, GetSupervisorList},
    {27, GetI9OnFileList},
    {5, GetClassesList},
    {189, GetPayrollScheduleList},
};

// Open balance (97) and credit limit (27) have no row and therefore get the empty text.
constexpr ValueList kVendorValues[] = {
    {25, GetVendorTypeList},  {1, GetStatusList}, {53, GetCurrencyList}, {29, GetVendor1099EligibilityList},
    {26, GetVendorTermsList}, {35, GetStateList}, {37, GetCountryList},  {69, GetClassesList},
};

} // namespace

// Three answers are possible: a document, the empty text for a field without a value list, and
// null after an exception or when memory runs out. The list functions behind the table guard
// themselves, so their exceptions are logged under their own names.
char* GetCustomerValueList(double fieldId)
{
    return GuardedList("GetCustomerValueList",
                       [&]() -> char* { return Dispatched(kCustomerValues, fieldId, PermissionEntity::Customers); });
}

char* GetEmployeeValueList(double fieldId)
{
    return GuardedList("GetEmployeeValueList",
                       [&]() -> char* { return Dispatched(kEmployeeValues, fieldId, PermissionEntity::Employees); });
}

char* GetVendorValueList(double fieldId)
{
    return GuardedList("GetVendorValueList",
                       [&]() -> char* { return Dispatched(kVendorValues, fieldId, PermissionEntity::Vendors); });
}

char* GetCustomerTypeList()
{
    return GuardedList("GetCustomerTypeList", [&]() -> char* {
        return RecordList<CCustType>(GetCTypeListPtr(), kWholeList, HideType::SkipHidden, PlainName);
    });
}

char* GetSalesRepList()
{
    return GuardedList("GetSalesRepList", [&]() -> char* {
        // Sales reps are shown by their full name, which needs its own reader in place of the
        // plain one.
        return RecordList<CSalesRep>(GetSalesRepListPtr(), kWholeList, HideType::SkipHidden,
                                     [](const CSalesRep& rep) { return rep.GetFullName(); });
    });
}

char* GetSalesTaxCodeList()
{
    return GuardedList("GetSalesTaxCodeList", [&]() -> char* {
        return RecordList<CSalesTaxCode>(GetSalesTaxCodeListPtr(), kWholeList, HideType::SkipHidden, PlainName);
    });
}

char* GetSalesTaxItemList()
{
    return GuardedList("GetSalesTaxItemList", [&]() -> char* {
        // The item list holds more than tax items, so the walk is limited to one view where most
        // other lists are read whole.
        return RecordList<CItem>(GetItemListPtr(), kSalesTaxItems, HideType::SkipHidden, PlainName);
    });
}

char* GetCurrencyList()
{
    return GuardedList("GetCurrencyList", [&]() -> char* {
        return RecordList<CCurrency>(GetCurrencyListPtr(), kWholeList, HideType::SkipHidden, PlainName);
    });
}

char* GetVendorTypeList()
{
    return GuardedList("GetVendorTypeList", [&]() -> char* {
        return RecordList<CVendorType>(GetVTypeListPtr(), kWholeList, HideType::SkipHidden, PlainName);
    });
}

char* GetVendorTermsList()
{
    return GuardedList("GetVendorTermsList", [&]() -> char* {
        return RecordList<CTerms>(GetTermListPtr(), kWholeList, HideType::SkipHidden, PlainName);
    });
}

char* GetClassesList()
{
    return GuardedList("GetClassesList", [&]() -> char* {
        // Room for any qualified name that the host writes.
        char name[CAbstractEdListElement::kNameBufferSize] = {};
        // The lambda writes each name into the same buffer, which must outlive the walk. Every
        // entry has to be stored before the next class overwrites it.
        return RecordList<CClass>(EdListTypeToList(EdListTypeType::Classes), kWholeList, HideType::SkipHidden,
                                  [&](const CClass& item) { return item.GetQualifiedName(name); });
    });
}

char* GetPayrollScheduleList()
{
    return GuardedList("GetPayrollScheduleList", [&]() -> char* {
        return RecordList<CPaySchedule>(EdListTypeToList(EdListTypeType::PaySchedules), kWholeList,
                                        HideType::SkipHidden, PlainName);
    });
}

// Supervisors are other names, employees and vendors, inactive ones too.
char* GetSupervisorList()
{
    return GuardedList("GetSupervisorList", [&]() -> char* {
        // The three views are walked as one list, and the ids are record numbers of the common
        // name list.
        const UListType views = {kOtherNamesView, kEmployeesView, kVendorsView};
        return RecordList<CName>(GetNameListPtr(), views, HideType::ShowAll, PlainName);
    });
}

// Each city once, whatever its case, spelled as first met; its id is its place in the list.
char* GetCityList()
{
    return GuardedList("GetCityList", [&]() -> char* {
        FieldList document;
        std::unordered_set<std::string> met;
        int added = 0;
        // Hidden employees are walked too, so a city stays on offer when only inactive employees
        // live there.
        Walk<CName>(GetNameListPtr(), kEmployeeNames, HideType::ShowAll, [&](const CName& name) {
            char city[CName::kCitySize] = {};
            name.GetCity(city);
            // Employees without a city add no entry and use up no id.
            if (city[0] == '\0')
                return;
            std::string folded(city);
            // The cast to unsigned char is needed because tolower is undefined for negative
            // values, which accented letters have where char is signed.
            for (char& letter : folded)
                letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            // Only a first insertion adds an entry and advances the id. "Austin", "AUSTIN" and
            // "Boston" give Austin with id 0 and Boston with id 1.
            if (met.insert(std::move(folded)).second)
                document.Add(city, added++);
        });
        return document.Document();
    });
}

char* GetCountryList()
{
    return GuardedList("GetCountryList", [&]() -> char* {
        FieldList document;
        for (int code = 0; code < kCountryCodes; ++code)
            if (const char* country = CountryNameFromCountryType(code); country && *country)
                document.Add(country, code);
        return document.Document();
    });
}

char* GetStateList()
{
    return GuardedList("GetStateList", [&]() -> char* {
        FieldList document;
        for (int code = 1; code <= kLastStateCode; ++code)
        {
            // Cleared afresh for each code, so that a code for which the host writes nothing reads
            // as empty instead of repeating the previous state.
            char state[kStateTextSize] = {};
            GetStateStringInfo(code, state, "");
            if (state[0] != '\0')
                document.Add(state, code);
        }
        return document.Document();
    });
}

// Shared by all three entities, whose field tables each give the status the id 1.
char* GetStatusList()
{
    return GuardedList("GetStatusList", [&]() -> char* {
        FieldList document;
        document.Add("Active", 0);
        document.Add("Inactive", 1);
        return document.Document();
    });
}

// Vendor field 29 leads here; the same number in the customers' table leads to the sales tax
// codes.
char* GetVendor1099EligibilityList()
{
    return GuardedList("GetVendor1099EligibilityList", [&]() -> char* {
        FieldList document;
        document.Add("No", 0);
        document.Add("Yes", 1);
        return document.Document();
    });
}

// For this and the other pick-list functions, the ids come from the entries of the host's list,
// not from their positions.
char* GetMorvPPartTimeTypeList()
{
    return GuardedList("GetMorvPPartTimeTypeList", [&]() -> char* { return GetPickListChoices(1306); });
}

char* GetEmployeeExemptList()
{
    return GuardedList("GetEmployeeExemptList", [&]() -> char* { return GetPickListChoices(1307); });
}

char* GetMaritalStatusTypeList()
{
    return GuardedList("GetMaritalStatusTypeList", [&]() -> char* { return GetPickListChoices(1331); });
}

char* GetI9OnFileList()
{
    return GuardedList("GetI9OnFileList", [&]() -> char* { return GetPickListChoices(1288); });
}

// Employee field 4 leads here. The pick list is loaded anew at each call and nothing is kept
// between calls.
char* GetEmployeePayPeriodType()
{
    return GuardedList("GetEmployeePayPeriodType", [&]() -> char* { return GetPickListChoices(1602); });
}

// Employee field 112 leads here, and an entry without a text still appears under its own id.
char* GetEmploymentTypeList()
{
    return GuardedList("GetEmploymentTypeList", [&]() -> char* { return GetPickListChoices(1608); });
}
