#pragma once

// The host's library that makes list records the way its own forms do, checking each value as it is given.

#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/Status.h"

namespace ABM {

class EDLConfirm;

// An item being made or changed. Nothing is stored until Save; the object is freed with Release.
class EDLItem
{
public:
    // `item` is null after a failure. CAbstractEdListElement::kNewRecNum makes a new item.
    static Util::Status Create(EDLItem** item, int recNum, EDLConfirm* confirm);

    // Readies the object for the values that follow.
    Util::Status Init();
    Util::Status SetName(const char* name);
    Util::Status SetDescription(const char* text);
    Util::Status SetPurchaseDescription(const char* text);
    Util::Status SetManufacturerPartNumber(const char* text);
    Util::Status SetSalesPrice(const BalType& price);
    Util::Status SetItemType(ItemTypeType type);
    // Accounts by their names; one that the company does not have is refused.
    Util::Status SetIncomeAccount(const char* account);
    Util::Status SetAssetAccount(const char* account);
    Util::Status SetCOGSAccount(const char* account);
    Util::Status SetQuantityOnHand(const BalType& quantity);
    Util::Status SetCost(const BalType& cost);
    Util::Status SetTotalValue(const BalType& value);
    Util::Status SetAsOfDate(const DateType32& date);
    // Stores the item under its locks. Refused for an item whose name the list already has.
    Util::Status Save(int flags);
    void Release();

private:
    EDLItem() = default;
    ~EDLItem() = default;
    struct Draft;
    Draft* m_draft = nullptr;
};

} // namespace ABM
