#pragma once

class CMailMessage;

// The send-forms features that are switched on, and their usage tracking.
class SendFormsMessageHelper
{
public:
    static bool IsChooseFromMutipleCustomerContactEnble();
    static bool IsEmailEnhancementUsabilityEnabled();
    static bool IsDefaultTxnEmailFromContactsEnabled();

    static void TrackingForMultipleCustomerContacts(CMailMessage* message, bool sent);
    static void TrackingForEmailEnhancementUsability(CMailMessage* message);
};
