#pragma once

#include "platform/host/UtilitiesLib/TString.h"
#include "tessara/export.h"

// The payment centre's data: one row per customer and group ("Overdue", "Almost Overdue") in the window's view model,
// taken from the host's receivables ageing in two batches, and kept current by a change listener while the window is
// open. All state is process-wide, for the one payment centre.
class TESSARA_API PaymentCenterDataMgr
{
public:
    // Hooks the view model's events.
    static void InitViewModelEvents();
    // Back to the first batch, nothing loaded.
    static void InitState();
    static void InitDataChangeListener();
    // The first batch of customers, the reminder texts and the collection-centre link, then the listener.
    static void LoadPaymentData();
    // The customers after the first batch, once.
    static void LoadRestPaymentData();
    // Every row again, from the first customer on.
    static void ReloadPaymentData();
    // Ends the listener and forgets the load state; also named TermDataChangeListener.
    static void SaveState();
    static void TermDataChangeListener();
    static void SetEmailInfo();
    static void SetOCDableLinkInfo();
    // The texts the window holds: the sender's address and the two subjects and bodies; empty where it has none.
    static void GetEmailInfo(Util::TString& from, Util::TString& overdueSubject, Util::TString& overdueBody,
                             Util::TString& almostDueSubject, Util::TString& almostDueBody);

    // Kept for the host, which still calls them; the window keeps its own state.
    static void LoadOverdueCustInfoData();
    static void RestoreUIState();
    static void SaveUIState();

private:
    static void PopulatePaymentData();
};
