#pragma once

#include "platform/windows/Types.h"

// The managed payment-services sign-up window.
class SPAWindowViewModel
{
public:
    SPAWindowViewModel();
    SPAWindowViewModel(const SPAWindowViewModel&) = delete;
    SPAWindowViewModel& operator=(const SPAWindowViewModel&) = delete;
    ~SPAWindowViewModel();

    // The priority code of the flow that led to the sign-up; the caller keeps and frees the text.
    void SetSPAPriorityCdInfo(BSTR priorityCode);
    void LaunchSPA();
};
