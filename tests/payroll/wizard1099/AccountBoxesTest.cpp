/*
 * Checks the callbacks that move accounts and thresholds between the company's 1099 categories and
 * the wizard's lists. The tests arrange categories, run a load or update by its registration name,
 * then look at the rows or the categories. Account rows are worked out box by box but loaded from
 * the last, so expected values read backwards and items.back() is the first row. A save writes the
 * same categories that the next load reads.
 */
#include "standin/control/Calls.h"
#include "tests/payroll/wizard1099/Wizard1099Fixture.h"

#include <gmock/gmock.h>

namespace {

using namespace wizard1099_test;
using testing::ElementsAre;
using AccountBoxes = WizardCompany;

constexpr const char* kDot = " \xB7 ";

// The load gives a row for each pairing of box and account, so fees, in two boxes, comes twice,
// while expenses, in no box, gets one None row.
TEST_F(AccountBoxes, TheAccountLoadGivesEachCategorysAccountsThenTheRestAsNoneTakenFromTheLast)
{
    The<Forms1099>().categories[0].accounts = {rent, fees};
    AddCategory1099({.box = "Box 3: Other Income", .accounts = {fees}}); // fees is in two boxes
    AddCategory1099({.box = "Box 9: Crop Insurance"});                   // selects nothing
    const int gone = AddAccount({.name = "Old rent", .type = AccntTypeType::Expense});
    // Deleted in the list but about to be named by a box, so the load has to drop it although a
    // category holds it.
    ListStore::Of(EdListTypeType::Accounts).At(gone).deleted = true;
    Categories()[1].accounts.insert(gone);
    Categories()[1].accounts.insert(bank); // a bank account is not considered

    Call<Morv1099AccountCollection>("RegisterForMorv1099AccountLoadCommand", Wizard().accounts1099);

    // Rows: Rents rent, fees; Wages labour; Other Income fees; then None expenses. Loaded from the last.
    EXPECT_THAT(RecNums(Wizard().accounts1099), ElementsAre(expenses, fees, labour, fees, rent));
    EXPECT_THAT(TextsOf(Wizard().accounts1099, "Box"),
                ElementsAre("None", "Box 3: Other Income", kWagesBox, kRentsBox, kRentsBox));
}

// Here labour has rows under Box 1 and Box 7. Going from the last row, Box 7 is met first and the
// Box 1 row is passed over.
TEST_F(AccountBoxes, TheAllAccountsLoadEmptiesItsListAndTakesEachAccountOnceFromItsLastRow)
{
    Categories()[0].accounts = {rent, labour};
    // A row from before: 999 is not among the expected ones, so this load clears its list.
    Wizard().allAccounts->Add(std::make_shared<Managed1099Item>(Managed1099Item{.recNum = 999}));

    Call<MorvAccountCollection>("RegisterForMorvAccountLoadCommand", Wizard().allAccounts);

    // Every account is considered; labour is in both boxes, and its last row is that of the second box.
    EXPECT_THAT(RecNums(Wizard().allAccounts), ElementsAre(fees, expenses, bank, labour, rent));
    EXPECT_THAT(TextsOf(Wizard().allAccounts, "Box"), ElementsAre("None", "None", "None", kWagesBox, kRentsBox));
}

// Two preferences and the labels they give to rent, a sub-account of expenses. The texts are bare
// pointers, so what they point to must outlast the tests.
struct NamingCase
{
    bool numbers;
    bool lowestSub;
    const char* number;
    const char* tooltip;
    const char* wizardName;
    const char* allAccountsName;
};

class AccountLabels : public WizardCompany, public testing::WithParamInterface<NamingCase>
{
};

// The all-accounts list names the account alone; the 1099 list puts the parent in front unless
// ShowLowestSub is on. The tooltip keeps the parent in either case.
TEST_P(AccountLabels, FollowTheCompanysNamingPreferences)
{
    const NamingCase& naming = GetParam();
    SetPref("UseANumbers", naming.numbers);
    SetPref("ShowLowestSub", naming.lowestSub);

    Call<Morv1099AccountCollection>("RegisterForMorv1099AccountLoadCommand", Wizard().accounts1099);
    Call<MorvAccountCollection>("RegisterForMorvAccountLoadCommand", Wizard().allAccounts);

    const auto& wizard = *Wizard().accounts1099->items.back(); // the first row: rent in Box 1
    ASSERT_EQ(wizard.recNum, rent);
    EXPECT_EQ(Text(wizard, "Account"), "Rent");
    EXPECT_EQ(Text(wizard, "AccountType"), "Expense");
    EXPECT_EQ(Text(wizard, "AccountNumber"), naming.number);
    EXPECT_EQ(Text(wizard, "AccountToolTip"), naming.tooltip);
    EXPECT_EQ(Text(wizard, "DisplayName"), naming.wizardName);
    const auto& all = *Wizard().allAccounts->items.back();
    ASSERT_EQ(all.recNum, rent);
    EXPECT_EQ(Text(all, "DisplayName"), naming.allAccountsName);
}

// The cases keep c_str() pointers into these two strings, so they cannot be temporaries. With
// numbers on, each level of the full name carries its own number.
const std::string kNumbered = std::string("6000") + kDot + "Expenses : 6100" + kDot + "Rent";
const std::string kOwnNumbered = std::string("6100") + kDot + "Rent";

INSTANTIATE_TEST_SUITE_P(
    Wizard1099, AccountLabels,
    testing::Values(NamingCase{false, false, "", "Expenses : Rent", "Expenses : Rent", "Rent"},
                    NamingCase{true, false, "6100", kNumbered.c_str(), kNumbered.c_str(), kOwnNumbered.c_str()},
                    NamingCase{false, true, "", "Expenses : Rent", "Rent", "Rent"},
                    NamingCase{true, true, "6100", kNumbered.c_str(), kOwnNumbered.c_str(), kOwnNumbered.c_str()}));

TEST_F(AccountBoxes, ATopLevelAccountWithoutANumberIsItsOwnNameAndAnUnknownTypeHasNoText)
{
    // Numbers are on, but fees has neither number nor parent, so its label is the bare name
    // without a dot.
    SetPref("UseANumbers", true);
    EditInList<AccountRecord>(fees, [](AccountRecord& account) { account.type = static_cast<AccntTypeType>(16); });
    // Narrows the load to fees: rent and labour stay in their boxes but get no row, hence the
    // single item.
    The<Forms1099>().considered = std::set<int>{fees};

    Call<Morv1099AccountCollection>("RegisterForMorv1099AccountLoadCommand", Wizard().accounts1099);

    ASSERT_EQ(Wizard().accounts1099->items.size(), 1u);
    const auto& item = *Wizard().accounts1099->items[0];
    EXPECT_EQ(Text(item, "AccountToolTip"), "Fees");
    EXPECT_EQ(Text(item, "AccountNumber"), "");
    EXPECT_EQ(Text(item, "AccountType"), "");
}

// A save empties every category first, then puts each row's account in the box it names; the omitted box and boxes
// that no category has are passed over.
TEST_F(AccountBoxes, SavingBoxesReplacesEveryCategorysAccounts)
{
    AddCategory1099({.box = "Box 3: Other Income", .accounts = {fees}});
    auto& items = *Wizard().accounts1099;
    // Box 1 goes from rent to expenses, Box 7 from labour to rent and labour, and Box 3 loses fees
    // and ends empty.
    for (const auto& [recNum, box] : std::vector<std::pair<int, std::string>>{{rent, kWagesBox},
                                                                              {labour, kWagesBox},
                                                                              {expenses, kRentsBox},
                                                                              {fees, "Omit these payments from 1099"},
                                                                              {bank, "Box 99: Nowhere"}})
        items.Add(std::make_shared<Managed1099Item>(
            Managed1099Item{.recNum = recNum, .texts = {{"Box", WideFromAnsi(box)}}}));

    Call<Morv1099AccountCollection>("RegisterForMorv1099AccountUpdateCommand", Wizard().accounts1099);

    ASSERT_EQ(Categories().size(), 3u);
    EXPECT_THAT(Categories()[0].accounts, ElementsAre(expenses));
    EXPECT_THAT(Categories()[1].accounts, ElementsAre(rent, labour));
    EXPECT_TRUE(Categories()[2].accounts.empty());

    // What was saved is what the next load shows.
    const auto reloaded = std::make_shared<Managed1099Items>();
    // Loads into a new list, since accounts1099 still holds the saved rows. The omitted fees now
    // shows None, and bank has no row.
    Call<Morv1099AccountCollection>("RegisterForMorv1099AccountLoadCommand", reloaded);
    EXPECT_THAT(TextsOf(reloaded, "Box"), ElementsAre("None", kWagesBox, kWagesBox, kRentsBox));
}

TEST_F(AccountBoxes, ACategoryListThatIsNotWrittenKeepsTheCompanysBoxes)
{
    Wizard().allAccounts->Add(std::make_shared<Managed1099Item>(
        Managed1099Item{.recNum = rent, .texts = {{"Box", L"Omit these payments from 1099"}}}));
    // Had the write gone through, the omitted rent would have left Box 1.
    Fail("T1099ManagerType::m_WriteCategoryList");

    Call<MorvAccountCollection>("RegisterForMorvAccountUpdateCommand", Wizard().allAccounts);

    EXPECT_THAT(Categories()[0].accounts, ElementsAre(rent));
}

TEST_F(AccountBoxes, ThresholdsLoadAsNumbersAndSaveIntoTheirBoxesWhileUnnamedBoxesAreMarkedAfresh)
{
    Categories()[1].threshold = BalType::FromCents(123456);

    Call<Morv1099ThresholdCollection>("RegisterForMorv1099ThresholdLoadCommand", Wizard().thresholds);

    // Unlike accounts, thresholds come in the order of the categories.
    EXPECT_THAT(TextsOf(Wizard().thresholds, "Box"), ElementsAre(kRentsBox, kWagesBox));
    ASSERT_EQ(Wizard().thresholds->items.size(), 2u);
    EXPECT_DOUBLE_EQ(Number(*Wizard().thresholds->items[1], "Threshold"), 1234.56);
    EXPECT_DOUBLE_EQ(Number(*Wizard().thresholds->items[1], "Trailing"), 7);

    Wizard().thresholds->Clear();
    // Only Box 7 is named; its 2000.5 becomes 200050 cents.
    Wizard().thresholds->Add(std::make_shared<Managed1099Item>(
        Managed1099Item{.texts = {{"Box", WideFromAnsi(kWagesBox)}}, .numbers = {{"Threshold", 2000.5}}}));
    Call<Morv1099ThresholdCollection>("RegisterForMorv1099ThresholdUpdateCommand", Wizard().thresholds);

    EXPECT_EQ(Categories()[1].threshold, BalType::FromCents(200050));
    EXPECT_EQ(Categories()[0].threshold, BalType::FromCents(60000));
    // Box 1 keeps its amount of 600.00, but its flags turn to '0'. Comparing amounts does not look
    // at the flags, so they are checked apart.
    EXPECT_EQ(Categories()[0].threshold.flags, '0');
    EXPECT_THAT(Categories()[1].accounts, ElementsAre(labour)); // thresholds leave the boxes' accounts alone
}

TEST_F(AccountBoxes, ANullListIsLeftAlone)
{
    // Goes to CallBack directly, because Call always passes a collection. The checks at the end
    // would catch a save that emptied Box 1 or marked its threshold.
    for (const char* registration :
         {"RegisterForMorv1099AccountLoadCommand", "RegisterForMorv1099AccountUpdateCommand"})
        standin::CallBack(registration, static_cast<Morv1099AccountCollection*>(nullptr));
    standin::CallBack("RegisterForMorv1099ThresholdUpdateCommand", static_cast<Morv1099ThresholdCollection*>(nullptr));
    EXPECT_THAT(Categories()[0].accounts, ElementsAre(rent));
    EXPECT_NE(Categories()[0].threshold.flags, '0');
}

} // namespace
