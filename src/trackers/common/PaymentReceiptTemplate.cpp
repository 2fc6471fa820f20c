/*
 * Switches the receipt template for the object's lifetime; the old id is saved before the
 * constructor's body sets the new one.
 */
#include "src/trackers/common/PaymentReceiptTemplate.h"

#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/ListsLib/CCustomStyle.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Guard.h"

PaymentReceiptTemplate::PaymentReceiptTemplate() : m_saved(CReceivePaymentsForm::GetCurrentPayRcptTransTempalteId())
{
    if (const PrefsTag* preferences = PrefGetPrefHandle())
    {
        CCustomStyle style(0, FeatureType::Read);
        preferences->GetPaymentReceiptStyle(style);
        CReceivePaymentsForm::SetCurrentPayRcptTransTempalteId(style.GetRecNum());
    }
}

PaymentReceiptTemplate::~PaymentReceiptTemplate()
{
    // An exception leaving a destructor would end the program, so a failed restore is caught and
    // reported here.
    Guarded(Complaint("Unable to restore the payment receipt's template"),
            [this] { CReceivePaymentsForm::SetCurrentPayRcptTransTempalteId(m_saved); });
}
