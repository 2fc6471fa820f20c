// The reconcile window's way to the host's invoice payments. The invoice and the lists are copied whole into the
// caller's buffer, which their size exports told it how to size; the address and the update results, which have no
// size export, are cut to the buffer sizes that the header names.

#include "platform/host/FeatureServicesLib/VantorPayments.h"
#include "platform/interop/VantorReconcile.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/payments.h"

#include <cstring>

namespace {

using ListReader = Util::TString (*)();

struct ListKind
{
    const char* name;
    ListReader read;
};

const ListKind kLists[] = {
    {"BANK", GetMorvBankAccountsForVantor},
    {"EXPENSE", GetMorvExpenseAccountsForVantor},
    {"CUSTOMER", GetMorvCustomersForVantor},
    {"CLASS", GetMorvClassesForVantor},
};

// Compared exactly, in the table's order.
ListReader FindList(const char* kind)
{
    for (const ListKind& list : kLists)
        if (Util::CompareStrings(kind, list.name, Util::CaseSensitive) == 0)
            return list.read;
    return nullptr;
}

// The caller has sized the buffer from the size export.
void CopyWhole(const Util::TString& text, char* buffer)
{
    if (buffer)
        std::memcpy(buffer, text.c_str(), text.Length() + 1);
}

} // namespace

void GetInvoiceVantor(const char* invoiceId, char* buffer)
{
    CopyWhole(GetMorvInvoiceForVantor(Util::TString(invoiceId)), buffer);
}

int GetInvoiceSizeVantor(const char* invoiceId)
{
    return static_cast<int>(GetMorvInvoiceForVantor(Util::TString(invoiceId)).Length());
}

void GetListVantor(const char* kind, char* buffer)
{
    const ListReader read = FindList(kind);
    CopyWhole(read ? read() : Util::TString("Unknown List was designated: ") + (kind ? kind : ""), buffer);
}

int GetListSizeVantor(const char* kind)
{
    const ListReader read = FindList(kind);
    return read ? static_cast<int>(read().Length()) : -1;
}

void GetURLVantor(char* buffer)
{
    TruncateToBuffer(GetMorvURLForVantor(), buffer, kVantorURLBufferSize);
}

bool IsVantorFeatureEnabled()
{
    return XSellVantor::IsVantorFeatureEnabled();
}

HWND LaunchVantorReconcileUI(HWND parent, int x, int y, int width, int height, Util::TString data)
{
    const Bstr text = ToBstr(data);
    return VantorReconcileFormWindow::Launch(parent, x, y, width, height, text.Get());
}

void ReconcilePayment(char* buffer, const char* first, double firstAmount, const char* second, const char* third,
                      const char* fourth, double secondAmount, int method)
{
    TruncateToBuffer(Reconcile(Util::TString(first), firstAmount, Util::TString(second), Util::TString(third),
                               Util::TString(fourth), secondAmount, static_cast<VantorPaymentType>(method)),
                     buffer, kVantorResultBufferSize);
}

void ReconcilePaymentWClass(char* buffer, const char* first, double firstAmount, const char* second, const char* third,
                            const char* fourth, const char* fifth, double secondAmount, int method)
{
    TruncateToBuffer(Reconcile(Util::TString(first), firstAmount, Util::TString(second), Util::TString(third),
                               Util::TString(fourth), Util::TString(fifth), secondAmount,
                               static_cast<VantorPaymentType>(method)),
                     buffer, kVantorResultBufferSize);
}

void UpdatePaymentMethod(char* buffer, int method, const char* text)
{
    TruncateToBuffer(UpdatePaymentType(static_cast<VantorPaymentType>(method), Util::TString(text)), buffer,
                     kVantorResultBufferSize);
}
