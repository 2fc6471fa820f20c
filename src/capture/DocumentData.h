#pragma once

// The due date that a transaction of a captured document would have, under "DocData": "DueDate" (the empty text when
// the library gives no valid one), "DocId" and the status pair. A receipt that fails the checks gets no "DocId".

#include "src/capture/Frame.h"

ptree getDocDataPtree(const _ReceiptInfo& receipt, TXN_TYPE type, const Util::TString& docId);
