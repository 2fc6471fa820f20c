/*
 * Keeps the 1099 categories and answers the wizard's questions about accounts and vendors from the
 * shared Forms1099 state. Categories are edited in a working copy: m_ReadCategoryList fills it,
 * m_GetCategory and m_SetCategory exchange single entries with the caller by index, and
 * m_WriteCategoryList puts the whole copy back. Account sets become bit vectors on reading and
 * sets again on writing. The remaining functions use no working copy and read the shared state
 * directly or just journal the call.
 */
#include "platform/host/FeatureServicesLib/T1099Manager.h"

#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "standin/control/Calls.h"
#include "standin/control/Forms1099.h"
#include "standin/control/Lists.h"
#include "standin/host/EditListLib/Selections.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace standin {

// An id of 0 asks for a free one, which is one above the highest in the list: ids 1 and 5 give 6.
// In an empty list it stays 0.
void AddCategory1099(Category1099 category)
{
    auto& categories = The<Forms1099>().categories;
    if (category.id == 0)
        for (const Category1099& other : categories)
            category.id = std::max<std::uint16_t>(category.id, static_cast<std::uint16_t>(other.id + 1));
    categories.push_back(std::move(category));
}

} // namespace standin

namespace {

// A category as the manager holds it between reading and writing the list. The selection and the bit map are the ones
// whose addresses the records carry.
struct Working
{
    standin::Category1099 category;
    EdListCritKind kind = EdListCritKind::None;
    EdListSelTag selection;
    BitMapTag bits;
};

// Each entry is allocated on its own, so its address, which m_GetCategory hands out in records,
// stays the same when the vector grows.
struct WorkingList
{
    std::vector<std::unique_ptr<Working>> categories;
};

// The bit's index is the account's record number, and numbers of 0 or less are dropped. The vector
// grows when a number does not fit: size 5 with accounts 2 and 7 gives 8 bits, with bits 2 and 7
// set.
std::vector<bool> BitsOf(const std::set<int>& accounts, std::size_t size)
{
    std::vector<bool> bits(size);
    for (const int recNum : accounts)
        if (recNum > 0)
        {
            if (static_cast<std::size_t>(recNum) >= bits.size())
                bits.resize(static_cast<std::size_t>(recNum) + 1);
            bits[recNum] = true;
        }
    return bits;
}

// The reverse of BitsOf. Numbers come out in ascending order, so the end of the set is the right
// place for each insertion.
std::set<int> AccountsOf(const std::vector<bool>& bits)
{
    std::set<int> accounts;
    for (std::size_t recNum = 1; recNum < bits.size(); ++recNum)
        if (bits[recNum])
            accounts.insert(accounts.end(), static_cast<int>(recNum));
    return accounts;
}

// Accounts of these types carry no 1099 payments.
bool Carries1099Payments(AccntTypeType type)
{
    using enum AccntTypeType;
    return type != Bank && type != AccountsReceivable && type != AccountsPayable && type != CreditCard &&
           type != NonPosting;
}

} // namespace

T1099ManagerType* T1099ManagerType::GetManager()
{
    static T1099ManagerType manager;
    return &manager;
}

// Replaces the working copy with the stored categories. This destroys the earlier entries, so
// selection and bit map pointers in records fetched before are no longer valid. A call made to
// fail leaves the copy as it was.
void T1099ManagerType::m_ReadCategoryList(int reserved)
{
    auto& working = standin::The<WorkingList>().categories;
    if (standin::Fails("T1099ManagerType::m_ReadCategoryList", reserved))
        return;
    working.clear();
    // One more than the file count, because record numbers start at 1 and bit 0 goes unused.
    const auto size = static_cast<std::size_t>(GetAccntListPtr()->GetFileCount() + 1);
    for (const standin::Category1099& category : standin::The<standin::Forms1099>().categories)
    {
        auto& held = *working.emplace_back(std::make_unique<Working>());
        held.category = category;
        held.kind = category.accounts.empty() ? EdListCritKind::None : EdListCritKind::Selected;
        held.selection.selected = BitsOf(category.accounts, size);
        held.bits.bits = held.selection.selected;
    }
}

int T1099ManagerType::m_GetNumCategories(int reserved) const
{
    standin::Note("T1099ManagerType::m_GetNumCategories", reserved);
    return static_cast<int>(standin::The<WorkingList>().categories.size());
}

// A null record or an index outside the list leaves the caller's record untouched.
void T1099ManagerType::m_GetCategory(T1099CategoryTag* record, int index) const
{
    standin::Note("T1099ManagerType::m_GetCategory", index);
    auto& working = standin::The<WorkingList>().categories;
    if (!record || index < 0 || static_cast<std::size_t>(index) >= working.size())
        return;
    Working& held = *working[index];
    record->id = held.category.id;
    // The field is cleared first so that nothing of a longer earlier name remains behind a shorter
    // one; the copy is cut at kBoxNameWidth.
    std::memset(record->boxName, 0, sizeof record->boxName);
    std::memcpy(record->boxName, held.category.box.data(),
                std::min(held.category.box.size(), T1099CategoryTag::kBoxNameWidth));
    record->threshold = held.category.threshold;
    record->threshold.flags = ' ';
    // The record points at the working entry's own selection, so what the caller changes through
    // it takes effect in the working copy at once.
    record->accounts = {held.kind, &held.selection};
    record->accountBits.bits = &held.bits;
    record->trailing = held.category.trailing;
}

// Takes over the caller's record except for the id, which stays as it was read. The stored list
// does not change until m_WriteCategoryList.
void T1099ManagerType::m_SetCategory(const T1099CategoryTag* record, int index)
{
    standin::Note("T1099ManagerType::m_SetCategory", index);
    auto& working = standin::The<WorkingList>().categories;
    if (!record || index < 0 || static_cast<std::size_t>(index) >= working.size())
        return;
    Working& held = *working[index];
    // strnlen stops at the end of the field, as a name that fills it may have no terminating null.
    held.category.box.assign(record->boxName, strnlen(record->boxName, sizeof record->boxName));
    held.category.threshold = record->threshold;
    held.category.trailing = record->trailing;
    held.kind = record->accounts.kind;
    if (held.kind == EdListCritKind::None)
    {
        // Bits are cleared in place so that the vector keeps its length.
        held.selection.selected.assign(held.selection.selected.size(), false);
        held.bits.bits.assign(held.bits.bits.size(), false);
    }
    else if (record->accounts.selection && record->accounts.selection != &held.selection)
        held.selection = *record->accounts.selection;
}

// Needs an earlier m_ReadCategoryList: the stored list is emptied and refilled from the working
// copy, so an empty copy leaves no categories. Entries of kind None are stored without accounts,
// whatever their selection holds.
void T1099ManagerType::m_WriteCategoryList()
{
    if (standin::Fails("T1099ManagerType::m_WriteCategoryList"))
        return;
    auto& stored = standin::The<standin::Forms1099>().categories;
    stored.clear();
    for (const auto& held : standin::The<WorkingList>().categories)
    {
        standin::Category1099& category = stored.emplace_back(held->category);
        category.accounts = held->kind == EdListCritKind::None ? std::set<int>() : AccountsOf(held->selection.selected);
    }
}

// Fills the map with account numbers and their types. If a set of considered accounts is present,
// it alone decides and the filter flag has no effect; without one, the flag limits the result to
// types that carry 1099 payments. Deleted accounts are left out either way.
void Morv1099GetFilteredAccounts(bool filtered, std::map<int, int>& accounts)
{
    standin::Record("Morv1099GetFilteredAccounts", filtered);
    accounts.clear();
    const auto& considered = standin::The<standin::Forms1099>().considered;
    CAccnt account(0, FeatureType::Read);
    EdListViewIter walk(GetAccntListPtr(), kAccountsView, HideType::ShowAll);
    for (walk.First(account); account.IsValid(); walk.Next(account))
    {
        const int recNum = account.GetRecNum();
        const bool taken =
            considered ? considered->contains(recNum) : !filtered || Carries1099Payments(account.GetType());
        if (taken && !account.GetDeleted())
            accounts.emplace_hint(accounts.end(), recNum, static_cast<int>(account.GetType()));
    }
}

bool GetIsVendorPaid(int vendor)
{
    standin::Note("GetIsVendorPaid", vendor);
    return standin::The<standin::Forms1099>().paidVendors.contains(vendor);
}

// A vendor without an entry gives an empty string, and the lookup adds none.
std::string AccountsUsedToPayVendor(int vendor)
{
    standin::Note("AccountsUsedToPayVendor", vendor);
    const auto& used = standin::The<standin::Forms1099>().accountsUsedToPay;
    const auto found = used.find(vendor);
    return found == used.end() ? std::string() : found->second;
}

// A scripted answer wins over the screen held in the shared state.
int WhichScreenToLaunch()
{
    return standin::Ask("WhichScreenToLaunch").Or(standin::The<standin::Forms1099>().screen);
}

Form1099TypeTag Get1099WizardFlow()
{
    return static_cast<Form1099TypeTag>(
        standin::Ask("Get1099WizardFlow").Or(static_cast<int>(standin::The<standin::Forms1099>().flow)));
}

void ReleaseVendorData()
{
    standin::Record("ReleaseVendorData");
}

void Close1099Wizard(bool saved)
{
    standin::Record("Close1099Wizard", saved);
}
