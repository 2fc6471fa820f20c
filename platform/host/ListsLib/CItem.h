#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/ListsLib/CUnit.h"
#include "platform/host/UtilitiesLib/Money.h"

enum class ItemTypeType : short
{
    Service = 0,
    InventoryPart = 1,
    Assembly = 2,
    NonInventoryPart = 3,
    OtherCharge = 4,
    SalesTax = 5,
};

// Something that the company buys or sells.
class CItem : public CEdListElement<CItem, EdListTypeType::Items>
{
public:
    using CEdListElement::CEdListElement;

    ItemTypeType GetType() const;
    bool IsInventoryOrAssembly() const;

    // At most 4,095 characters.
    const char* GetLongDesc() const;
    const char* GetBarcode() const;
    // The unit that the item's unit-of-measure set designates; the base unit when it has none.
    CUnit GetUnitSet() const;
    // In every site, in the item's base unit.
    BalType GetQtyOnHand() const;

    // The record's use lock, which keeps other users from changing it while it is read. Each grant needs a release.
    bool AcquireUseLock(LockReturnInfoType* answer);
    void ReleaseUseLock();

    // The type as the item's form names it, such as "Other Charge".
    const char* GetTypeText() const;

    // What it costs and sells for. The markup is the sales price over the cost, less one, in hundredths.
    BalType GetSalesPrice() const;
    BalType GetUnitCost() const;
    BalType GetMarkup() const;
    bool GetShowItemMarkupFields() const;
    // The cost is set by hand on the item rather than worked out from its purchases.
    bool IsCostOverridden() const;

    // An item bought for a customer and sold on (passed through) posts its purchases to its cost-of-goods account;
    // any other to its posting account.
    bool GetIsPassedThru() const;
    CAccnt GetCogsAccnt() const;
    CAccnt GetPostAccnt() const;

    bool SetCogsAccnt(const CAccnt& account, const CBFunctor0& changed);
    bool SetPostAccnt(const CAccnt& account, const CBFunctor0& changed);
    bool SetSalesPrice(const BalType& price, const CBFunctor0& changed);
    bool SetMarkup(const BalType& markup, const CBFunctor0& changed);

    // The host's lock on a change of the item's cost, taken after its write lock; `answer` says whether it was
    // granted. Each grant needs a release.
    bool AcquireWriteLockForUnitCostChange(LockReturnInfoType* answer);
    void ReleaseWriteLockForUnitCostChange();
};
