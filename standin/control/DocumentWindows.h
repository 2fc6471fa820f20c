#pragma once

// What the managed document windows have been given.

#include "standin/control/Calls.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ManagedDocItem
{
    std::map<std::string, std::string> texts; // by the field's name, as in "FileName"
    bool locallyAttached = false;
    bool attached = false;
    bool checked = false;
    short entityKind = 0;
    short entityType = 0;
    std::int64_t entityIdent = 0;
    std::int64_t sizeNumeric = 0;

    std::string Text(const std::string& field) const;
};

struct ManagedDocItems
{
    std::vector<std::shared_ptr<ManagedDocItem>> items;
};

namespace standin {

struct DocumentWindows
{
    std::shared_ptr<ManagedDocItems> attachDialog = std::make_shared<ManagedDocItems>();
    std::shared_ptr<ManagedDocItems> docCenter = std::make_shared<ManagedDocItems>();
    std::shared_ptr<ManagedDocItems> miniDocCenter = std::make_shared<ManagedDocItems>();
    std::optional<bool> permissionToAddDocs;
    std::string tipsState;
    std::string syncMessage;

    // The state that the three share, by the name of its setter without "Set", as in "IsSignInVisible".
    std::map<std::string, std::string> common;
    std::map<std::string, std::string> recommendation;
};

// The window's items, by a field: "DocID", "FileName" ...
Texts ItemTexts(const ManagedDocItems& items, const std::string& field = "DocID");
// Ticks the items with those document ids, as the user does.
void TickItems(ManagedDocItems& items, const Texts& docIds);
// "<unset>" when it was never set.
std::string CommonState(const std::string& name);

} // namespace standin
