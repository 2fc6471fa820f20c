/*
 * Hands out filtered copies of a transaction's links and counts the lists lent out. Each list must
 * go back through DisposeLinkList once, which settles the count and frees it.
 */
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Transactions.h"

using namespace standin;

namespace {

HRESULT ReadLinks(std::string_view call, ULONG recNum, TxnLinkList** list, ULONG types, bool appliedOnly)
{
    constexpr ULONG kTypeBits = 32;
    *list = nullptr;
    if (Fails(call, recNum))
        return E_FAIL;
    *list = new TxnLinkList{LinksOf(recNum)};
    AccountOf(kLinkLists).Lend();
    // A link of type 3 stays when bit 3 of types, worth 8, is set. Types numbered 32 or above skip
    // this test, as the shift would be undefined for them. With appliedOnly, links of zero amount
    // go too.
    std::erase_if((*list)->links, [&](const TxnLink& link) {
        const auto bit = static_cast<ULONG>(link.type);
        return (bit < kTypeBits && !(types >> bit & 1)) || (appliedOnly && link.amount == BalType());
    });
    return S_OK;
}

} // namespace

HRESULT ReadLinksTarg2Trans(ULONG recNum, TxnLinkList** list, ULONG types)
{
    return ReadLinks("ReadLinksTarg2Trans", recNum, list, types, false);
}

HRESULT ReadLinksTrans2Trans(ULONG recNum, TxnLinkList** list, int, ULONG types, int)
{
    return ReadLinks("ReadLinksTrans2Trans", recNum, list, types, true);
}

void DisposeLinkList(TxnLinkList* list)
{
    AccountOf(kLinkLists).TakeBack();
    delete list;
}
