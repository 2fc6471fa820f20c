#pragma once

// The window's answer to a double-click on an attachment of the batch e-mail:
//
//     <OpenAttachment><Attachment><RecNum>12</RecNum><TxnId>345</TxnId><TxnType>..</TxnType><Name>..</Name>
//     </Attachment></OpenAttachment>
//
// RecNum is the customer's record number, TxnId the transaction's. Each one found is written to its output; the rest
// stay as they were, as all do when the text is not XML. Nothing is thrown.
void ProcessXmlForOpeningAttachment(const char* text, int& customer, int& transaction);
