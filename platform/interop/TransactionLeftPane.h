#pragma once

// The managed panel of invoices beside the host's transaction forms.

#include "platform/windows/Types.h"

#include <array>
#include <span>

// One invoice of the panel. Its texts stay the caller's and must outlive it.
class MorvInvoiceData
{
public:
    MorvInvoiceData(wchar_t* customer, wchar_t* number, wchar_t* dueDate, wchar_t* amount, wchar_t* paid, wchar_t* id,
                    wchar_t* date, wchar_t* voidMark, wchar_t* pendingMark);

    // "TRUE" when the managed item exists. The text is not the caller's to free.
    const wchar_t* ObjectConstructed() const;
    std::span<wchar_t* const> Fields() const { return m_fields; }

private:
    std::array<wchar_t*, 9> m_fields;
};

// Each operation that takes an item copies what it needs.
struct TransactionLeftPaneWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height);

    // The first load: one item at a time, then the list is bound.
    static void FillInvoiceData(MorvInvoiceData* item);
    static void BindWPFList();

    static void FillNewInvoiceData(MorvInvoiceData* item);
    static void UpdateExistingInvoiceData(MorvInvoiceData* item);
    static void DeleteExistingInvoiceData(MorvInvoiceData* item);
};

// Constructing one hooks the panel's view-model events, for good.
struct TransactionLeftPaneEventWrapper
{
    TransactionLeftPaneEventWrapper();
};

void RegisterForExecuteMorvCommandHomePage(void (*callback)(wchar_t* command));
// A null callback clears the registration.
void RegisterForLoadInvoiceDataCommand(void (*callback)());
