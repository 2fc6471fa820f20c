/*
 * Calls members that have no work left, on a range of data managers and add-on classes, and checks
 * that no host call is recorded. The calls run one after another against a single journal, which
 * is examined once at the end.
 */
#include "platform/host/DomainLib/MorvWPFForm.h"
#include "platform/interop/AddOns.h"
#include "src/trackers/mergevendors/MergeVendorsDataMgr.h"
#include "src/trackers/moneybar/MoneyBarDataMgr.h"
#include "tessara/centres/StickyNoteDataMgr.h"
#include "tessara/centres/ToDoCenterDataMgr.h"
#include "tessara/customers/LeadCenterDataMgr.h"
#include "tessara/inventory/CWarehouseInventoryUtil.h"
#include "tessara/navigation/MorvFormNavBarMgr.h"
#include "tessara/navigation/TransactionLeftPaneDataMgr.h"
#include "tessara/payments/PaymentCenterDataMgr.h"
#include "tessara/payroll/Morv1099DataMgr.h"
#include "tests/support/HostTest.h"

namespace {

using EmptyMembers = HostTest;

// Members that the host still calls on its side's objects, which have nothing left to do: none reaches the host.
TEST_F(EmptyMembers, DoNothingAndCallNobody)
{
    // Whatever was recorded before this point is dropped, so the check at the end sees only the
    // calls made below.
    ClearJournal();
    Morv1099DataMgr::InitDataChangeListener();
    ToDoCenterDataMgr::InitDataChangeListener();
    LeadCenterDataMgr::InitDataChangeListener();
    LeadCenterDataMgr::TermDataChangeListener();
    LeadCenterDataMgr::InitState();
    LeadCenterDataMgr::SaveState();
    PaymentCenterDataMgr::LoadOverdueCustInfoData();
    PaymentCenterDataMgr::RestoreUIState();
    PaymentCenterDataMgr::SaveUIState();
    TransactionLeftPaneDataMgr::LoadReminderTxListHomePage();
    MorvFormNavBarMgr::MorvFormNavBarSetPosition();
    StickyNoteDataMgr::UpdateViewModel();
    // Creating and deleting each object runs both its constructor and its destructor, and neither
    // may reach the host.
    delete new CRMAddOnLaunch;
    delete new ECommerceAddOnLaunch;
    delete new CWarehouseInventoryUtil;
    delete new MergeVendorsDataMgr;
    delete new MoneyBarDataMgr;
    delete new TransactionLeftPaneDataMgr;
    EXPECT_THAT(CallOrder({""}), IsEmpty());
    // This member does return something, and its fixed answer is true.
    EXPECT_TRUE(MorvWPFForm().OnIsMultiUserRefreshable());
}

} // namespace
