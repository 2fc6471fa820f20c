// Sites, bins, units and the stock kept in them.

#include "platform/host/ListsLib/CItemSite.h"
#include "platform/host/ListsLib/CSite.h"
#include "platform/host/ListsLib/CUnit.h"
#include "platform/host/TransactionsLib/SerialNumberQueries.h"
#include "standin/control/Calls.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"

using namespace standin;

bool CSite::GetIsSubSite() const
{
    return RecordOf<SiteRecord>(*this).parent != 0;
}

const char* CSite::GetDescription() const
{
    return RecordOf<SiteRecord>(*this).description.c_str();
}

const char* CSite::GetListName() const
{
    return RecordOf<SiteRecord>(*this).name.c_str();
}

bool IsSiteIDValid(int siteId)
{
    return siteId > 0 && CSite(siteId).IsValid();
}

const char* CUnit::GetName() const
{
    const UnitRecord* unit = FindUnit(m_recNum);
    return unit ? unit->name.c_str() : "";
}

const char* CUnit::GetAbbv() const
{
    const UnitRecord* unit = FindUnit(m_recNum);
    return unit ? unit->abbreviation.c_str() : "";
}

BalType ConvertQtyFromBaseUnitToRelatedUnit(const BalType& quantity, const CUnit& unit)
{
    const UnitRecord* related = FindUnit(unit.GetRecNum());
    if (!related || related->baseUnits.value.GetUnits() <= 0)
        return quantity;
    const __int128 scaled = static_cast<__int128>(quantity.value.GetUnits()) * MorvDecimal64::kUnitsPerOne;
    const std::int64_t divisor = related->baseUnits.value.GetUnits();
    const __int128 half = (scaled < 0 ? -divisor : divisor) / 2;
    return {quantity.flags, MorvDecimal64(static_cast<std::int64_t>((scaled + half) / divisor))};
}

bool CUnit::IsValid() const
{
    return FindUnit(m_recNum) != nullptr;
}

BalType ConvertQtyFromRelatedUnitToBaseUnit(const BalType& quantity, const CUnit& unit)
{
    const UnitRecord* related = FindUnit(unit.GetRecNum());
    if (!related)
        return quantity;
    const __int128 scaled = static_cast<__int128>(quantity.value.GetUnits()) * related->baseUnits.value.GetUnits();
    const std::int64_t divisor = MorvDecimal64::kUnitsPerOne;
    const __int128 half = (scaled < 0 ? -divisor : divisor) / 2;
    return {quantity.flags, MorvDecimal64(static_cast<std::int64_t>((scaled + half) / divisor))};
}

BalType CItemSite::GetQtyOnHand() const
{
    const BalType* held = StockAt(m_item, m_site);
    return held ? *held : BalType();
}

bool CItemSite::AcquireUseLock(LockReturnInfoType* answer)
{
    if (Fails("CItemSite::AcquireUseLock", m_item, m_site))
    {
        if (answer)
            answer->status = 0;
        return false;
    }
    return AcquireLock(ItemSiteLock(m_item, m_site), answer);
}

void CItemSite::ReleaseUseLock()
{
    ReleaseLock(ItemSiteLock(m_item, m_site));
}

int GetItemSiteIDByItemAndSite(int item, int site)
{
    return Fails("GetItemSiteIDByItemAndSite", item, site) ? 0 : ItemSiteId(item, site);
}

CItemSite* CreateItemSiteFromIDs(int item, int site)
{
    if (Fails("CreateItemSiteFromIDs", item, site) || !StockAt(item, site))
        return nullptr;
    return new CItemSite(item, site);
}

namespace {

void AddBinBalances(std::string_view call, const CItem& item, const CSite& site, RsbBalances& balances)
{
    if (Fails(call, item.GetRecNum(), site.GetRecNum()))
        return;
    if (const RsbBalances* bins = BinStockAt(item.GetRecNum(), site.GetRecNum()))
        balances.insert(bins->begin(), bins->end());
}

} // namespace

void SerialNumberQueries::GetRSBGivenItemAndSite(const CItem& item, const CSite& site, bool, RsbBalances& balances)
{
    AddBinBalances("SerialNumberQueries::GetRSBGivenItemAndSite", item, site, balances);
}

void SerialNumberQueries::GetLatestRSBGivenItemAndSite(const CItem& item, const CSite& site, bool,
                                                       RsbBalances& balances)
{
    AddBinBalances("SerialNumberQueries::GetLatestRSBGivenItemAndSite", item, site, balances);
}
