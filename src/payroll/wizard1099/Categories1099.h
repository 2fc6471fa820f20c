#pragma once

// The bridge's layer over the host's 1099 categories: reading them into rows for the wizard, and writing box
// assignments and thresholds back; and the labels by which the wizard shows an account. Rows and indexes belong to the
// caller, which makes them for one callback and drops them when it returns.

#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Morv1099 {

// The box of an account that no category selects, and the box of one that the wizard leaves out; neither is ever
// written into a category.
inline constexpr const char* kNoBox = "None";
inline constexpr const char* kOmittedBox = "Omit these payments from 1099";

struct Category1099Row
{
    Util::TString boxName;
    std::int32_t categoryId = 0;
    BalType threshold;
    std::int32_t trailing = 0;
};

struct Account1099BoxRow
{
    Util::TString boxName;
    std::int32_t categoryId = 0;
    std::int32_t recNum = 0;
};

// Orders box names as the host compares its words exactly.
struct BoxNameOrder
{
    bool operator()(const Util::TString& left, const Util::TString& right) const;
};

// A box name to the category's place in the host's list; of two categories of one name, the first.
using BoxIndex = std::map<Util::TString, std::int32_t, BoxNameOrder>;

// The accounts of the account list's view by record number, walked once for all the labels of one callback.
class AccountView
{
public:
    AccountView();
    // Null when the view does not hold the record.
    const CAccnt* Find(int recNum) const;

private:
    std::unordered_map<int, CAccnt> m_accounts;
};

// Every category as a row, in the host's order; the accounts they select that the wizard considers (the narrower set
// when `filtered`), category by category in ascending record number, an account of two categories twice; then a row
// of box kNoBox for each considered account that no category selects.
void Read1099Categories(BoxIndex& index, std::vector<Account1099BoxRow>& accounts, std::vector<Category1099Row>& rows,
                        bool filtered);
void Build1099BoxIndex(BoxIndex& index);
// Every category first loses its accounts; then each row's account goes into the box it names. A row whose box is
// kOmittedBox or not in the index is passed over.
void Write1099AccountBoxes(const BoxIndex& index, const std::vector<Account1099BoxRow>& rows);
// Every threshold is first marked to be written afresh; then each row's threshold replaces that of its box.
void Write1099Thresholds(const BoxIndex& index, const std::vector<Category1099Row>& rows);

// The company's preferences for naming accounts, read once for a callback; both off with no company open.
struct AccountNaming
{
    bool numbers = false;   // account numbers are in use
    bool lowestSub = false; // an account is shown by its own name, not with its parents'

    static AccountNaming Read();
};

struct AccountLabels
{
    Util::TString type;     // empty for a type the wizard does not name
    Util::TString number;   // empty while account numbers are off
    Util::TString fullName; // with its parents' names before it
};

// All three are empty for an account that the view does not hold.
AccountLabels Get1099AccountLabels(const AccountView& view, const AccountNaming& naming, int recNum);

// The name the wizard shows: in its own form for the 1099 accounts and for accounts that change while it runs, and
// in the all-accounts form otherwise, which ignores `lowestSub`.
Util::TString WizardDisplayName(const CAccnt& account, const AccountLabels& labels, const AccountNaming& naming);
Util::TString AllAccountsDisplayName(const CAccnt& account, const AccountNaming& naming);

} // namespace Morv1099
