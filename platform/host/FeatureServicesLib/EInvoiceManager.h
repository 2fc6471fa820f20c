#pragma once

class CTransactionMessage;

class CEInvoiceManager
{
public:
    // Whether the e-mail of this invoice is written as plain text.
    static bool IsEmailTextFormatPlainTextForInvoice(CTransactionMessage* attachment);
};
