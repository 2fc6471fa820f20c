/*
 * Turns the host's definitions of name fields into table rows and cached records. One pass fills
 * both, so the id in a row finds its record until the next load. The caches form one static array,
 * indexed by entity code minus one.
 */
#include "src/company_controls/permissions/CustomFieldCache.h"

#include "platform/host/ListsLib/CustomFields.h"
#include "platform/host/UtilitiesLib/Memory.h"
#include "src/foundation/Owner.h"

#include <array>
#include <new>

namespace {

constexpr int kPickList = CustomFieldsDataType::kPickList;

std::array<std::vector<CustomFieldRecord>, 3>& Caches()
{
    static std::array<std::vector<CustomFieldRecord>, 3> caches;
    return caches;
}

bool UsedBy(const CustNameFieldEditTag::Field& field, PermissionEntity entity)
{
    switch (entity)
    {
    case PermissionEntity::Customers:
        return field.forCustomers != 0;
    case PermissionEntity::Vendors:
        return field.forVendors != 0;
    case PermissionEntity::Employees:
        return field.forEmployees != 0;
    }
    return false;
}

} // namespace

void LoadCustomFieldDefinitions(PermissionEntity entity, FieldTable& table)
{
    void* block = Util::GetMemoryManager().Allocate(sizeof(CustNameFieldEditTag));
    if (!block)
        return;
    auto* definitions = new (block) CustNameFieldEditTag();
    // Placement new put the object into a block of the host's memory manager, so the destructor
    // has to be called by hand before the block goes back.
    const ScopeExit release([&] {
        definitions->~CustNameFieldEditTag();
        Util::GetMemoryManager().Free(block);
    });
    GetCustomNameFields(definitions);

    for (auto& cache : Caches())
        cache.clear();
    auto& cache = Caches()[static_cast<std::size_t>(entity) - 1];
    // Collected apart, so the caller's table is touched only once every definition has been read.
    FieldTable custom;
    for (std::size_t position = 0; position < CustNameFieldEditTag::kFields; ++position)
    {
        const CustNameFieldEditTag::Field& field = definitions->fields[position];
        if (field.label[0] == '\0' || !UsedBy(field, entity) || field.dataType.GetTypeId() != kPickList)
            continue;
        // The id follows the definition's position, not the count of accepted fields: position 4
        // gives 205 even when positions 0 to 3 were skipped.
        const int fieldId = kFirstCustomFieldId + static_cast<int>(position);
        const Util::TString label(field.label, CustNameFieldEditTag::kLabelSize - 1);
        custom.emplace_back(label, fieldId);
        const CustomFieldsDataType dataType = field.dataType;
        cache.push_back({fieldId, label, dataType.GetPickChoices()});
    }
    table.insert(table.end(), custom.begin(), custom.end());
}

std::vector<CustomFieldRecord> CachedCustomFields(int entityCode)
{
    if (entityCode < 1 || entityCode > static_cast<int>(Caches().size()))
        return {};
    return Caches()[static_cast<std::size_t>(entityCode) - 1];
}
