#include "src/company_controls/intercompany/ListJson.h"

#include "src/foundation/Log.h"

const char* TxnTypeWord(const char* exportName, short type, bool journalKnown)
{
    switch (type)
    {
    case kMECheck:
        return "Check";
    case kMEBill:
        return "Bill";
    case kMEGeneralJournal:
        if (journalKnown)
            return "Journal Entry";
        break;
    default:
        break;
    }
    LogError("MULTIENTITY_ERROR:: %s unsupported txnType %d", exportName, type);
    return "";
}
