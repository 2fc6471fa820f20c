/*
 * Opens a company with known records and runs the wizard's callbacks on lists that tests can
 * inspect. The constructor also subscribes to the repository events, so a test can use Call at
 * once. Results are read back through TextsOf and RecNums, or from the shared state behind Wizard
 * and Categories.
 */
#pragma once

// A company for the 1099 wizard: accounts under two boxes, vendors, and the wizard's lists to load into.

#include "platform/interop/Morv1099.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Company.h"
#include "standin/control/Forms1099.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Wizard1099.h"
#include "tessara/payroll.h"
#include "tests/support/HostTest.h"

#include <string>
#include <vector>

namespace wizard1099_test {

inline constexpr const char* kRentsBox = "Box 1: Rents";
inline constexpr const char* kWagesBox = "Box 7: Nonemployee Compensation";

// Calls a callback of the wizard as the window would, with a list onto `items`.
template <class Collection>
void Call(const char* registration, const std::shared_ptr<Managed1099Items>& items)
{
    // The collection lives only for this call; the rows outlast it in the list that the caller
    // shares.
    Collection collection(items);
    standin::CallBack(registration, &collection);
}

inline std::vector<std::string> TextsOf(const std::shared_ptr<Managed1099Items>& items, const char* field)
{
    std::vector<std::string> texts;
    for (const auto& item : items->items)
        texts.push_back(standin::Text(*item, field));
    return texts;
}

inline std::vector<int> RecNums(const std::shared_ptr<Managed1099Items>& items)
{
    std::vector<int> recNums;
    for (const auto& item : items->items)
        recNums.push_back(item->recNum);
    return recNums;
}

class WizardCompany : public HostTest
{
protected:
    WizardCompany()
    {
        // The order matters: the company first, then accounts, then the categories that hold their
        // record numbers. Likewise expenses has to exist before rent can name it as parent.
        OpenCompany();
        bank = AddAccount({.name = "Checking", .type = AccntTypeType::Bank});
        expenses = AddAccount({.name = "Expenses", .type = AccntTypeType::Expense, .number = "6000"});
        rent = AddAccount({.name = "Rent", .parent = expenses, .type = AccntTypeType::Expense, .number = "6100"});
        labour = AddAccount({.name = "Contract Labour", .type = AccntTypeType::CostOfGoodsSold, .number = "5000"});
        // Left out of both boxes, and without number or parent, which the tests of None rows and
        // bare names rely on.
        fees = AddAccount({.name = "Fees", .type = AccntTypeType::OtherExpense});
        // 60000 cents are 600.00. Tests find the boxes by position: 0 is Box 1 and 1 is Box 7.
        AddCategory1099({.box = kRentsBox, .threshold = BalType::FromCents(60000), .trailing = 1, .accounts = {rent}});
        AddCategory1099(
            {.box = kWagesBox, .threshold = BalType::FromCents(60000), .trailing = 7, .accounts = {labour}});
        acme = AddVendor({.name = "Acme",
                          .companyName = "Acme Ltd",
                          .firstName = "Ann",
                          .middleInitial = "B",
                          .lastName = "Cole",
                          .phone = "555-0100",
                          .address = "1 Main St\nSuite 2\nMadison",
                          .taxId = "12-3456789",
                          .is1099 = true});
        birch = AddVendor({.name = "Birch", .hidden = true});
        SubscribeToMorv1099RepositoryEvents();
    }

    static standin::Wizard1099& Wizard() { return standin::The<standin::Wizard1099>(); }
    // Gives the live categories, so a test sees what a save wrote. Adding one may move the others,
    // so do not keep a reference to an element across that.
    static std::vector<standin::Category1099>& Categories() { return standin::The<standin::Forms1099>().categories; }

    int bank = 0;
    int expenses = 0;
    int rent = 0;
    int labour = 0;
    int fees = 0;
    int acme = 0;
    int birch = 0;
};

} // namespace wizard1099_test
