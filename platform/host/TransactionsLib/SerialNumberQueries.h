#pragma once

#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CSite.h"
#include "platform/host/UtilitiesLib/Money.h"

#include <map>

// The running stock balance of an item in each bin or sub-site of a site, by its record number. The host's queries
// fill it in ascending order of bin, so that whoever walks it lists the bins in that fixed order.
using RsbBalances = std::map<int, BalType>;

class SerialNumberQueries
{
public:
    // Both add the site's bins that hold the item to `balances`; the stand-in keeps one state, so both answer alike.
    static void GetRSBGivenItemAndSite(const CItem& item, const CSite& site, bool pending, RsbBalances& balances);
    static void GetLatestRSBGivenItemAndSite(const CItem& item, const CSite& site, bool pending, RsbBalances& balances);
};
