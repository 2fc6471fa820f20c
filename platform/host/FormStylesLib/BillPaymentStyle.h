#pragma once

// The style of the bill-payment form. What it tracks, and when it is on, are the form-style library's.
class CBillPaymentStyle
{
public:
    static bool IsFeatureEnabled();
    static void TrackBillPaymentStyleData(const char* first, const char* second, const char* third);
};
