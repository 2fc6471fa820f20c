#pragma once

#include "platform/interop/PaymentServices.h"
#include "tessara/export.h"

// The payment-services sign-up window, over the managed view model that it holds for its life.
class TESSARA_API SPADataHelper
{
public:
    SPADataHelper();
    SPADataHelper(const SPADataHelper&) = delete;
    // Keeps its own view model.
    SPADataHelper& operator=(const SPADataHelper&);
    ~SPADataHelper();

    // Hands the priority code of the receive-payments flow to the window; a failure is logged and goes no further.
    void ReadAndPushSPAPriorityCode();
    // Shows the window; a failure is logged and goes no further.
    void LaunchSPAWizard();

private:
    SPAWindowViewModel m_viewModel;
};
