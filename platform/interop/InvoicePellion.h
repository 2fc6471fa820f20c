#pragma once

// The managed window of invoice payments. Made for each call.
class InvoicePellionViewModel
{
public:
    void ShowInvoicePellionWindow();
};
