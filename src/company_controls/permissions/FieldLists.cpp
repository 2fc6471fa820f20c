// The fields of customers, vendors and employees that a permission rule may compare, as the group windows list them.
// The company's preferences decide some of them at every call; the entity's custom pick-list fields come last.

#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/company_controls/permissions/CustomFieldCache.h"
#include "src/company_controls/permissions/FieldList.h"
#include "tessara/company_controls.h"

#include <span>

namespace {

enum class When
{
    Always,
    MultiCurrency,
    SalesTax,
    ClassesOnNames, // classes are on and carried by the names
    Classes,
};

// One row of a field table. An id has meaning only together with its entity: 25 is the state of an
// employee but the type of a vendor.
struct Field
{
    const char* label;
    int id;
    When when = When::Always;
};

// The rows appear in the window in this order. Each id that offers a choice of values must match a
// row of the customers' value table, or the field gets no list.
constexpr Field kCustomerFields[] = {
    {"Customer Type", 33},
    {"Sales Rep", 34},
    {"Status", 1},
    {"Credit Limit", 36},
    {"Open Balance", 92},
    {"Country", 44},
    {"State", 42},
    {"Currency", 58, When::MultiCurrency},
    {"Sales Tax Code", 29, When::SalesTax},
    {"Sales Tax Item", 30, When::SalesTax},
    {"Class", 65, When::ClassesOnNames},
};

constexpr Field kEmployeeFields[] = {
    {"Employment type", 112},
    {"Full/Part time", 28},
    {"Marital status", 32},
    {"State", 25},
    {"City", 24},
    {"Pay frequency", 4},
    {"Employee status", 1},
    {"Exempt", 33},
    {"Supervisor", 34},
    {"I-9 form", 27},
    {"Class", 5, When::Classes},
    {"Payroll schedule", 189},
};

constexpr Field kVendorFields[] = {
    {"Vendor Type", 25},
    {"Status", 1},
    {"1099 Eligibility", 29},
    {"Open Balance", 97},
    {"Credit Limit", 27},
    {"Country", 37},
    {"State", 35},
    {"Payment terms", 26},
    {"Currency", 53, When::MultiCurrency},
    {"Class", 69, When::ClassesOnNames},
};

// The names carry the class only when the company assigns classes to them.
constexpr short kClassesOnNames = 2;

// Decides whether a row is shown under the current preferences.
bool Included(When when, const PrefsTag* preferences)
{
    if (when == When::Always)
        return true;
    // Without preferences only the unconditional rows remain, because nothing can confirm the
    // others.
    if (!preferences)
        return false;
    switch (when)
    {
    case When::MultiCurrency:
        return preferences->GetUseMultiCurrency();
    case When::SalesTax:
        return preferences->GetSalesTaxEnabled();
    case When::ClassesOnNames:
        // All three settings must agree. Classes that are switched on but assigned to something
        // other than names leave the row out.
        return preferences->GetUseClasses() && preferences->GetAssignClasses() &&
               preferences->GetAssignClassesSpec() == kClassesOnNames;
    case When::Classes:
        return preferences->GetUseClasses();
    // Already answered at the top; the case keeps the switch complete over the enumeration.
    case When::Always:
        break;
    }
    return true;
}

// Puts the built-in rows first and the custom ones after them. Loading the custom fields also
// refills the shared caches, so listing the fields of employees after those of customers leaves
// only the employees' choices to be looked up.
FieldTable BuildFieldTable(std::span<const Field> fields, PermissionEntity entity)
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    FieldTable table;
    for (const Field& field : fields)
        if (Included(field.when, preferences))
            table.emplace_back(field.label, field.id);
    LoadCustomFieldDefinitions(entity, table);
    return table;
}

char* FieldListOf(std::span<const Field> fields, PermissionEntity entity)
{
    FieldList document;
    for (const auto& [label, id] : BuildFieldTable(fields, entity))
        document.Add(label, id);
    return document.Document();
}

} // namespace

char* GetCustomerFieldList()
{
    // The answer is null when the host throws or when no memory is left for the text.
    return GuardedList("GetCustomerFieldList",
                       [&]() -> char* { return FieldListOf(kCustomerFields, PermissionEntity::Customers); });
}

char* GetEmployeeFieldList()
{
    return GuardedList("GetEmployeeFieldList",
                       [&]() -> char* { return FieldListOf(kEmployeeFields, PermissionEntity::Employees); });
}

char* GetVendorFieldList()
{
    return GuardedList("GetVendorFieldList",
                       [&]() -> char* { return FieldListOf(kVendorFields, PermissionEntity::Vendors); });
}

char* GetCustomFieldValuesList(int fieldId, int entityCode)
{
    return GuardedList("GetCustomFieldValuesList", [&]() -> char* {
        // Works on a copy of the cache, which is empty for an entity code outside 1 to 3. The
        // result is then a document without entries, as it is for a field id that no record has.
        const std::vector<CustomFieldRecord> cache = CachedCustomFields(entityCode);
        FieldList document;
        for (const CustomFieldRecord& record : cache)
        {
            if (record.fieldId != fieldId)
                continue;
            // A choice's id is its position from 0, so the third choice is stored with id 2.
            // Reordering the choices in the company file therefore changes the ids.
            for (std::size_t position = 0; position < record.choices.size(); ++position)
                document.Add(record.choices[position], static_cast<int>(position));
            // Ids come from distinct positions, so no second record can match.
            break;
        }
        return document.Document();
    });
}
