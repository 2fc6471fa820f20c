#include "platform/host/TransactionsLib/CTransaction.h"
#include "standin/control/Commands.h"
#include "standin/control/Configuration.h"
#include "standin/control/Forms.h"
#include "standin/control/LandedCost.h"
#include "standin/control/Locks.h"
#include "standin/control/Tracking.h"
#include "standin/control/Windows.h"
#include "tessara/inventory.h"
#include "tests/inventory/LandedCostFixture.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr const char* kPlugin = "morvw:landedcostplugin";

class LandedCostWorkflow : public LandedCostCompany
{
protected:
    LandedCostWorkflow()
    {
        shipping = Bill(vendor, {2024, 3, 1}, {Line(freight, landedCost, 2000)}, "SHIP-1");
        inventory = Bill(supplier, {2024, 3, 2}, {Line(slab, stock, 6000, 2), Line(labour, postage, 500)}, "INV-1");
        HandleBillFormCommands();
    }
    ~LandedCostWorkflow() override { CloseTransactionForms(); }

    FormState& OpenBill(ULONG bill)
    {
        return OpenTransactionForm(
            {.recNum = bill, .type = TViewType::Bill, .id = kBillFormId, .kind = FormState::Kind::Bill});
    }

    std::string Calculation(ULONG bill) const
    {
        return "{\"inventoryItems\":[{\"recNum\":\"" + std::to_string(bill) +
               "\",\"id\":\"0\",\"Amount\":\"20\"}],\"shippingBills\":[{\"id\":\"" + std::to_string(shipping) +
               "\",\"allocatedAmount\":\"20\"}]}";
    }

    // The calculation window: it reads what it needs, and applies or not.
    void WindowThat(bool applies, std::string calculation = {})
    {
        OnCommand(kPlugin, [=, this](const CArguments&) -> LONG {
            seenBill = GetCurrentLCBillId();
            const std::string text = calculation.empty() ? Calculation(inventory) : calculation;
            SetUpdatedlandedCostJSON(text.c_str());
            SetAppliedLandedCost(applies);
            return 0;
        });
    }

    std::vector<std::string> Ran()
    {
        std::vector<std::string> names;
        for (const RanCommand& command : CommandsRun())
            names.push_back(command.name);
        return names;
    }

    ULONG shipping = 0, inventory = 0;
    int seenBill = -2;
};

TEST_F(LandedCostWorkflow, FromTheBillFormTheCalculationIsAppliedToTheBill)
{
    OpenBill(inventory);
    WindowThat(true);
    LaunchLandedCostWorkFlow(false);

    EXPECT_EQ(seenBill, static_cast<int>(inventory));
    ASSERT_THAT(Ran(), ElementsAre(kPlugin, "morvw:bill"));
    EXPECT_EQ(CommandsRun()[0].Argument("pluginid"), "LandedCost");
    EXPECT_EQ(CommandsRun()[0].Argument("plugincontext"), "CalculateLandedCost");
    // The calculation goes as an argument, whole.
    EXPECT_EQ(CommandsRun()[1].Argument("BillParams"), Calculation(inventory));
    EXPECT_EQ(CommandsRun()[1].Argument("MasterRecordNumber"), "<absent>");

    EXPECT_EQ(FindTransaction(inventory, TViewType::Bill)->lines[0].amount, BalType::FromCents(8000));
    EXPECT_EQ(InList<ItemRecord>(slab).cost, BalType::FromCents(4000));
    EXPECT_EQ(The<LandedCostBook>().allocated[shipping], 20);
    EXPECT_THAT(HeldLocks(), IsEmpty());
    EXPECT_FALSE(IsAppliedLandedCost());
    EXPECT_EQ(TakeLocal(GetUpdatedlandedCostJSON()), "");
    EXPECT_THAT(UsageTexts(242), Contains(HasSubstr("UserAction=LANDED_COST_APPLIED")));

    // The bill form's button takes it off again.
    HandleLandedCostUnApplyBtn();
    EXPECT_EQ(FindTransaction(inventory, TViewType::Bill)->lines[0].amount, BalType::FromCents(6000));
    EXPECT_EQ(InList<ItemRecord>(slab).cost, BalType::FromCents(3000));
    EXPECT_EQ(The<LandedCostBook>().allocated[shipping], 0);
    HandleLandedCostUnApplyBtn();
    EXPECT_THAT(LoggedErrors(), ElementsAre("Not able to un-apply landed cost on the native bill form."));
}

TEST_F(LandedCostWorkflow, TheBillsLockGoesWhenNothingReachesTheForm)
{
    struct Case
    {
        const char* name;
        bool applies;
        std::string calculation;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"closed without applying", false, "", {}},
        {"a calculation that names no bill",
         true,
         "{\"inventoryItems\":[]}",
         {"LandedCostBridge : Error Updating the Bill form with LandedCost calculations."}},
        {"not JSON", true, "{", {"LandedCostBridge : Error Updating the Bill form with LandedCost calculations."}},
    };
    FormState& form = OpenBill(inventory);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearLog();
        WindowThat(c.applies, c.calculation);
        LaunchLandedCostWorkFlow(false);
        EXPECT_FALSE(form.transaction->IsWriteLocked());
        EXPECT_THAT(HeldLocks(), IsEmpty());
        EXPECT_EQ(LoggedErrors(), c.logged);
        EXPECT_EQ(FindTransaction(inventory, TViewType::Bill)->lines[0].amount, BalType::FromCents(6000));
    }
}

TEST_F(LandedCostWorkflow, ABillFormThatCannotTakeLandedCostRunsNoWindow)
{
    struct Case
    {
        const char* name;
        std::function<void(FormState&)> arrange;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"unsaved changes", [](FormState& form) { The<UnsavedForms>().forms.insert(&form); }, "Calculate landed cost",
         "This transaction contains unsaved changes. Save or revert the transaction before calculating landed cost."},
        {"adjusted in the closed books", [&](FormState&) { The<LandedCostBook>().closedPeriodBills.insert(inventory); },
         "Landed cost adjustments", "You can\x92t perform this action as this bill has landed cost adjustments."},
        {"declined in the closed books",
         [](FormState&) {
             SetPref("CurrentClosingDate", "2024-03-10");
             Script("MessageContextContainer::MorvMSG_MessageO", 1);
         },
         "Calculate landed cost", nullptr},
        // A line that the host does not give is not counted.
        {"no line given", [](FormState&) { Fail("CTransaction::GetLine"); }, "Calculate landed cost",
         "Add an inventory or assembly item to calculate landed cost."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearFaults();
        CloseTransactionForms();
        The<LandedCostBook>().closedPeriodBills.clear();
        FormState& form = OpenBill(inventory);
        c.arrange(form);
        The<Forms>().messages.clear();
        ClearJournal();
        WindowThat(true);
        LaunchLandedCostWorkFlow(false);
        EXPECT_THAT(Ran(), Not(Contains(kPlugin)));
        ASSERT_EQ(ShownMessages().size(), 1u);
        EXPECT_EQ(ShownMessages()[0].title, c.title);
        if (c.text)
        {
            EXPECT_EQ(ShownMessages()[0].text, c.text);
        }
        EXPECT_FALSE(form.transaction->IsWriteLocked());
    }

    // A bill without an inventory line.
    ClearFaults();
    CloseTransactionForms();
    The<Forms>().messages.clear();
    OpenBill(shipping);
    Script("MessageContextContainer::MorvMSG_MessageO", 2);
    LaunchLandedCostWorkFlow(false);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, "Add an inventory or assembly item to calculate landed cost.");
}

TEST_F(LandedCostWorkflow, AcceptedInTheClosedBooksTheBillCountsAsClosedPeriod)
{
    SetPref("CurrentClosingDate", "2024-03-10");
    OpenBill(inventory);
    Script("MessageContextContainer::MorvMSG_MessageO", 2);
    WindowThat(false);
    LaunchLandedCostWorkFlow(false);
    EXPECT_THAT(Ran(), ElementsAre(kPlugin));
    EXPECT_TRUE(IsCAPBill(inventory));
    EXPECT_TRUE(IsPopulateInventoryBill());
}

TEST_F(LandedCostWorkflow, FromTheMenuTheBillNamedIsOpenedFirst)
{
    WindowThat(true);
    LaunchLandedCostWorkFlow(true);
    EXPECT_EQ(seenBill, 0);
    ASSERT_THAT(Ran(), ElementsAre(kPlugin, "morvw:bill", "morvw:bill"));
    EXPECT_EQ(CommandsRun()[1].Argument("MasterRecordNumber"), std::to_string(inventory));
    EXPECT_EQ(CommandsRun()[2].Argument("BillParams"), Calculation(inventory));
    EXPECT_EQ(FindTransaction(inventory, TViewType::Bill)->lines[0].amount, BalType::FromCents(8000));
    EXPECT_THAT(UsageTexts(242), Contains(HasSubstr("AccessPoint=MENU")));
    EXPECT_TRUE(IsPopulateInventoryBill() == false);

    // A bill form with unsaved changes is brought up, and the window does not run.
    CloseTransactionForms();
    The<UnsavedForms>().forms.insert(&OpenBill(shipping));
    ClearJournal();
    The<Commands>().ran.clear();
    LaunchLandedCostWorkFlow(true);
    EXPECT_THAT(Ran(), ElementsAre("morvw:bill"));
}

TEST_F(LandedCostWorkflow, WithoutALandedCostAccountTheUserIsToldToSetOneUp)
{
    SetCompanyPreference("LANDED_COST_PREFERRED_ACCOUNT", "");
    LaunchLandedCostWorkFlow(true);
    EXPECT_THAT(Ran(), IsEmpty());
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].title, "Set up landed cost");
    const auto events = UsageTexts(163);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0],
              "TRACK=LandedCost, TIME=Mar 15,2024  12 00 PM, ISADMIN=true,EVENT = LaunchLandedCost, Access = Menu");
    EXPECT_THAT(events[1], HasSubstr("Status = Failure, Reason = NoAccountCreated"));
}

TEST_F(LandedCostWorkflow, TheWindowLocksBillsThroughTheBridge)
{
    EXPECT_EQ(TakeLocal(AcquireLandedCostLock(inventory)),
              "{\"lockedInfo\":{\"lockedStatus\":\"1\",\"lockedUser\":\"\"}}\n");
    EXPECT_EQ(ReleaseLockAndRemoveFromCache(inventory), 0);
    EXPECT_EQ(ReleaseLockAndRemoveFromCache(inventory), 1);
    LockAsOtherUser(TransactionLock(shipping, TViewType::Bill), "Ines");
    EXPECT_EQ(TakeLocal(AcquireLandedCostLock(shipping)),
              "{\"lockedInfo\":{\"lockedStatus\":\"2\",\"lockedUser\":\"Ines\"}}\n");
    EXPECT_EQ(TakeLocal(AcquireLandedCostLock(4242)),
              "{\"lockedInfo\":{\"lockedStatus\":\"5\",\"lockedUser\":\"\"}}\n");
    UnlockAsOtherUser(TransactionLock(shipping, TViewType::Bill));

    EXPECT_EQ(GetCurrentLCBillId(), -1);
    EXPECT_EQ(ReleaseLandedCostLock(), 0);
    EXPECT_EQ(TakeLocal(GetUpdatedlandedCostJSON()), "");
    SetUpdatedlandedCostJSON("{\"a\":1}");
    SetUpdatedlandedCostJSON(nullptr);
    EXPECT_EQ(TakeLocal(GetUpdatedlandedCostJSON()), "{\"a\":1}");
}

TEST_F(LandedCostWorkflow, TheWindowsSurroundings)
{
    struct Case
    {
        unsigned int requested;
        LONG right;
        bool vertical;
        unsigned int expected;
    };
    // The main window is 600 wide and 400 high, from (100, 50).
    const Case cases[] = {{800, 700, false, 602}, {800, 900, false, 7}, {500, 700, false, 7}, {500, 700, true, 402}};
    for (const Case& c : cases)
    {
        FindWindow(MainWindow())->rect = {c.right - 600, 50, c.right, 450};
        unsigned int requested = c.requested;
        unsigned int result = 7;
        GetWindowSize(&requested, &result, c.vertical);
        EXPECT_EQ(result, c.expected) << c.requested << " " << c.right << " " << c.vertical;
    }

    EXPECT_EQ(TakeLocal(GetHomeCurrency()), "");
    const int euro = AddToList(CurrencyRecord{.name = "Euro", .code = "EUR"});
    SetPref("HomeCurrency", euro);
    EXPECT_EQ(TakeLocal(GetHomeCurrency()), "EUR");
    EXPECT_FALSE(IsMultiCurrencyEnabled());
    SetPref("UseMultiCurrency", true);
    EXPECT_TRUE(IsMultiCurrencyEnabled());
    EXPECT_EQ(TakeLocal(GetNativeBridgeDllPath()), The<Installation>().programDirectory);

    OpenBill(inventory);
    HandlePrintWithoutLandedCost();
    EXPECT_EQ(CallCount("CBillStack::PrintWithoutLandedCost"), 1u);
}

void ABillInFront()
{
    OpenCompany();
    const int account = AddAccount({.name = "Freight In", .type = AccntTypeType::CostOfGoodsSold});
    SetCompanyPreference("LANDED_COST_PREFERRED_ACCOUNT", std::to_string(account));
    const int slab = AddItem({.name = "Slab", .recNum = 4, .type = standin::ItemType::Inventory});
    AddTransaction({.recNum = 5,
                    .type = TViewType::Bill,
                    .date = {2024, 3, 1},
                    .lines = {{.item = slab, .amount = BalType::FromCents(300), .quantity = BalType::FromCents(100)}}});
    HandleBillFormCommands();
    OnCommand(kPlugin, [](const CArguments&) -> LONG {
        SetUpdatedlandedCostJSON("{\"inventoryItems\":[{\"recNum\":\"5\",\"id\":\"0\",\"Amount\":\"1\"}]}");
        SetAppliedLandedCost(true);
        BatchUpdateItemsPrice("[{\"recNum\":\"4\",\"SellingPrice\":\"5\"}]");
        return 0;
    });
}

} // namespace

FAULT_SWEEP(LandedCostWorkflow,
            {.name = "FromTheBillForm",
             .arrange = ABillInFront,
             .act =
                 [] {
                     OpenTransactionForm(
                         {.recNum = 5, .type = TViewType::Bill, .id = kBillFormId, .kind = FormState::Kind::Bill});
                     LaunchLandedCostWorkFlow(false);
                     HandleLandedCostUnApplyBtn();
                 },
             .tidy = [] { CloseTransactionForms(); }},
            {.name = "FromTheMenu",
             .arrange = ABillInFront,
             .act = [] { LaunchLandedCostWorkFlow(true); },
             .tidy = [] { CloseTransactionForms(); }},
            {.name = "Lock", .arrange = ABillInFront, .act = [] {
                 TakeLocal(AcquireLandedCostLock(5));
                 ReleaseLockAndRemoveFromCache(5);
             }});
