/*
 * Converts between the host's 1099 categories and flat rows, and builds the names under which
 * accounts are shown. Reading expands each category's account selection into a bit map and its
 * bits into rows; writing goes the other way, gathering rows by category and making one selection
 * from their bits. The two meet in the box index, which maps a name to a position in the host's
 * list, so the index must match the list that the manager holds when a write uses it. Labels are
 * built separately, from an account view and naming preferences read beforehand.
 */
#include "src/payroll/wizard1099/Categories1099.h"

#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/FeatureServicesLib/T1099Manager.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "src/foundation/AccountTypeNames.h"
#include "src/foundation/Owner.h"

#include <array>
#include <cstring>

namespace Morv1099 {

namespace {

using BitMap = Owner<BitMapTag*, FreeBitMap>;

constexpr const char* kParentSeparator = " : ";

// A record as every read prepares it: the threshold's marker a space, both criterion blocks zero.
T1099CategoryTag ReadCategory(const T1099ManagerType& manager, int index)
{
    T1099CategoryTag record{};
    record.threshold.flags = ' ';
    manager.m_GetCategory(&record, index);
    return record;
}

Util::TString BoxNameOf(const T1099CategoryTag& record)
{
    // The length is bounded by the array, so a name that fills it without a terminating zero is
    // still read correctly.
    return Util::TString(record.boxName, strnlen(record.boxName, sizeof record.boxName));
}

// Positions are the host's own, counted from 0. A null `rows` asks for the index alone.
void IndexCategories(T1099ManagerType& manager, BoxIndex& index, std::vector<Category1099Row>* rows)
{
    index.clear();
    for (int position = 0; position < manager.m_GetNumCategories(0); ++position)
    {
        const T1099CategoryTag record = ReadCategory(manager, position);
        const Util::TString box = BoxNameOf(record);
        if (rows)
            rows->push_back({box, record.id, record.threshold, record.trailing});
        // try_emplace leaves an existing entry in place, which is what makes the first of two
        // equally named categories win.
        index.try_emplace(box, position);
    }
}

// The rows that a write uses, by the category's place: boxes that no category has, and the omitted box, left out.
template <class Row>
std::map<std::int32_t, std::vector<const Row*>> RowsByPlace(const BoxIndex& index, const std::vector<Row>& rows)
{
    // Holds pointers into the caller's rows, so those must stay unchanged while the map is in use.
    // Rows of one category keep the order in which they were given.
    std::map<std::int32_t, std::vector<const Row*>> byPlace;
    for (const Row& row : rows)
    {
        // Tested before the lookup, so that even a category of this name would receive nothing.
        if (std::strcmp(row.boxName.c_str(), kOmittedBox) == 0)
            continue;
        if (const auto found = index.find(row.boxName); found != index.end())
            byPlace[found->second].push_back(&row);
    }
    return byPlace;
}

Util::TString NumberedName(const char* number, const char* name, bool numbers)
{
    // A null or empty number yields the name alone, without a leading separator.
    if (numbers && number && *number)
        return Util::TString(number) + kAccountNumberSeparator + name;
    return Util::TString(name);
}

} // namespace

bool BoxNameOrder::operator()(const Util::TString& left, const Util::TString& right) const
{
    return Util::CompareStrings(left.c_str(), right.c_str(), Util::CaseSensitive) < 0;
}

AccountView::AccountView()
{
    CAccnt account(0, FeatureType::Read);
    EdListViewIter walk(GetAccntListPtr(), kWholeList, HideType::ShowAll);
    // One account object serves as the cursor; the map keeps a copy of it under each record
    // number.
    for (walk.First(account); account.IsValid(); walk.Next(account))
        m_accounts.try_emplace(account.GetRecNum(), account);
}

const CAccnt* AccountView::Find(int recNum) const
{
    const auto found = m_accounts.find(recNum);
    return found == m_accounts.end() ? nullptr : &found->second;
}

AccountNaming AccountNaming::Read()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    if (!preferences)
        return {};
    return {.numbers = preferences->GetUseANumbers(), .lowestSub = preferences->GetShowLowestSub()};
}

// The index is cleared here, but both vectors are only appended to, so the caller passes them
// empty.
void Read1099Categories(BoxIndex& index, std::vector<Account1099BoxRow>& accounts, std::vector<Category1099Row>& rows,
                        bool filtered)
{
    T1099ManagerType& manager = *T1099ManagerType::GetManager();
    manager.m_ReadCategoryList(0);
    std::map<int, int> considered;
    Morv1099GetFilteredAccounts(filtered, considered);
    index.clear();
    EdListTag* list = GetAccntListPtr();
    // One slot more than the file count lets a record number serve directly as the index: a count
    // of 3 gives slots 0 to 3.
    std::vector<bool> seen(static_cast<std::size_t>(list->GetFileCount() + 1));
    for (int position = 0; position < manager.m_GetNumCategories(0); ++position)
    {
        T1099CategoryTag record = ReadCategory(manager, position);
        const Util::TString box = BoxNameOf(record);
        rows.push_back({box, record.id, record.threshold, record.trailing});
        index.try_emplace(box, position);
        if (record.accounts.kind != EdListCritKind::None)
        {
            const BitMap bits(InitBitMap(list->GetFileCount() + 1));
            if (bits)
            {
                EdListCritToBitMap(list, kWholeList, bits.Get(), &record.accounts);
                for (int recNum = 0; recNum < GetBitMapSize(bits.Get()); ++recNum)
                {
                    if (!GetBitN(bits.Get(), recNum))
                        continue;
                    const CAccnt account(recNum, FeatureType::Read);
                    // A selection may cover records that are deleted or outside the considered
                    // set; those give no row and are not marked as seen.
                    if (account.IsLegalRecNum() && !account.GetDeleted() && considered.contains(recNum))
                    {
                        seen[recNum] = true;
                        accounts.push_back({box, record.id, recNum});
                    }
                }
            }
        }
        // Freed only now, because the bit map above is filled from this criterion.
        EdListCritFree(&record.accounts);
    }
    // The range is checked before `seen` is indexed. A considered record number outside it cannot
    // have been marked, so it counts as having no box.
    for (const auto& [recNum, unused] : considered)
        if (recNum < 0 || static_cast<std::size_t>(recNum) >= seen.size() || !seen[recNum])
            accounts.push_back({Util::TString(kNoBox), 0, recNum});
}

void Build1099BoxIndex(BoxIndex& index)
{
    T1099ManagerType& manager = *T1099ManagerType::GetManager();
    // The list is read again first, so that the positions in the index are those of the list now
    // held by the manager.
    manager.m_ReadCategoryList(0);
    IndexCategories(manager, index, nullptr);
}

// The rows of one category go in together, so that its selection is made from its bit map once.
void Write1099AccountBoxes(const BoxIndex& index, const std::vector<Account1099BoxRow>& rows)
{
    // The category list is not read again here, so the index must have been built from the one
    // that the manager holds.
    T1099ManagerType& manager = *T1099ManagerType::GetManager();
    for (int position = 0; position < manager.m_GetNumCategories(0); ++position)
    {
        T1099CategoryTag record = ReadCategory(manager, position);
        // The record is read, changed in this one member and set back, so that the rest of the
        // category stays as it was. Clearing all categories before any is filled also empties
        // those that no row names.
        record.accounts.kind = EdListCritKind::None;
        manager.m_SetCategory(&record, position);
    }
    EdListTag* list = GetAccntListPtr();
    for (const auto& [position, named] : RowsByPlace(index, rows))
    {
        // Read anew, so that the selection is added to the record as the first pass left it.
        T1099CategoryTag record = ReadCategory(manager, position);
        record.accounts.kind = EdListCritKind::Selected;
        for (const Account1099BoxRow* row : named)
            EdListSetCritBitsForSingle(list, record.accountBits.bits, CAccnt(row->recNum, FeatureType::Read), 1, 1);
        // Runs after the loop has set the bits of all the category's accounts, as the selection is
        // made from them.
        BitStringToEdListSelHandle(list, kWholeList, &record.accounts.selection, record.accountBits.bits);
        manager.m_SetCategory(&record, position);
    }
    manager.m_WriteCategoryList();
}

void Write1099Thresholds(const BoxIndex& index, const std::vector<Category1099Row>& rows)
{
    T1099ManagerType& manager = *T1099ManagerType::GetManager();
    for (int position = 0; position < manager.m_GetNumCategories(0); ++position)
    {
        T1099CategoryTag record = ReadCategory(manager, position);
        // A category that no row names keeps this marker; for the others the second pass replaces
        // the whole threshold, marker included.
        record.threshold.flags = '0';
        manager.m_SetCategory(&record, position);
    }
    for (const auto& [position, named] : RowsByPlace(index, rows))
        for (const Category1099Row* row : named)
        {
            // Each row reads and sets the record again, so if two rows name one box, the later
            // threshold stands.
            T1099CategoryTag record = ReadCategory(manager, position);
            record.threshold = row->threshold;
            manager.m_SetCategory(&record, position);
        }
    manager.m_WriteCategoryList();
}

AccountLabels Get1099AccountLabels(const AccountView& view, const AccountNaming& naming, int recNum)
{
    AccountLabels labels;
    const CAccnt* account = view.Find(recNum);
    if (!account)
        return labels;
    if (const char* type = AccountTypeName(account->GetType()))
        labels.type = type;
    if (naming.numbers)
    {
        // The number goes in front of the account's own name here, before any parent is added, and
        // an empty one brings no separator.
        labels.number = account->GetNumber();
        if (!labels.number.IsEmpty())
            labels.fullName = labels.number + kAccountNumberSeparator;
    }
    labels.fullName += account->GetName(nullptr);
    // Walks upwards and puts each parent in front, so the topmost ends up leftmost. With numbers
    // off, "Cleaning" under "Rent" under "Office" becomes "Rent : Cleaning", then "Office : Rent :
    // Cleaning".
    for (CAccnt parent = account->GetParent(); parent.IsValid(); parent = parent.GetParent())
        labels.fullName = NumberedName(parent.GetNumber(), parent.GetName(nullptr), naming.numbers) + kParentSeparator +
                          labels.fullName;
    return labels;
}

Util::TString WizardDisplayName(const CAccnt& account, const AccountLabels& labels, const AccountNaming& naming)
{
    // The full name is taken as already built, so `labels` must have been made for this same
    // account and naming.
    if (!naming.lowestSub)
        return labels.fullName;
    return NumberedName(account.GetNumber(), account.GetName(nullptr), naming.numbers);
}

Util::TString AllAccountsDisplayName(const CAccnt& account, const AccountNaming& naming)
{
    return NumberedName(account.GetNumber(), account.GetName(nullptr), naming.numbers);
}

} // namespace Morv1099
