#pragma once

// The company's custom fields of names, as the permission windows use them: the fields of one entity that a rule may
// compare, and the pick choices of each, kept from the latest field list until the next one. Reading the definitions
// again empties the caches of all three entities, whichever entity asks.

#include "platform/host/UtilitiesLib/TString.h"

#include <utility>
#include <vector>

enum class PermissionEntity : int
{
    Customers = 1,
    Vendors = 2,
    Employees = 3,
};

// A field that a rule may use: its label and its id, which belongs to its entity.
using FieldTable = std::vector<std::pair<Util::TString, int>>;

struct CustomFieldRecord
{
    int fieldId;
    Util::TString label;
    std::vector<Util::TString> choices;
};

// Ids of custom fields: 201 and the definition's position.
inline constexpr int kFirstCustomFieldId = 201;
inline constexpr int kLastCustomFieldId = 231;

// Appends the entity's custom pick-list fields to its table and keeps their choices, after emptying every cache. When
// the host gives no memory for the definitions, nothing is added and the caches stay as they are.
void LoadCustomFieldDefinitions(PermissionEntity entity, FieldTable& table);

// A copy of the entity's cache; empty for a code that names no entity.
std::vector<CustomFieldRecord> CachedCustomFields(int entityCode);
