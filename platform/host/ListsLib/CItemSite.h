#pragma once

#include "platform/host/ToolsLib/Locking.h"
#include "platform/host/UtilitiesLib/Money.h"

// What the company holds of one item at one site. The caller of CreateItemSiteFromIDs deletes it.
class CItemSite
{
public:
    CItemSite(int item, int site) : m_item(item), m_site(site) {}
    virtual ~CItemSite() = default;

    // In the item's base unit, the site's bins included.
    virtual BalType GetQtyOnHand() const;

    // The record's use lock, which keeps other users from changing the stock while it is read.
    bool AcquireUseLock(LockReturnInfoType* answer);
    void ReleaseUseLock();

private:
    int m_item;
    int m_site;
};

// Null when the item has never been kept at the site.
CItemSite* CreateItemSiteFromIDs(int item, int site);
// The number of the item's record at the site; 0 when it has none.
int GetItemSiteIDByItemAndSite(int item, int site);
