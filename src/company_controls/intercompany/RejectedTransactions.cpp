// The inter-company transactions that partners rejected: saved, listed as JSON, deleted.

#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "src/company_controls/intercompany/ExportFrame.h"
#include "src/company_controls/intercompany/ListJson.h"
#include "tessara/company_controls.h"

using boost::property_tree::ptree;

int SaveRejectedTransaction(const char* partnerRealm, short txnType, const char* requestId, const char* amount,
                            const char* toName)
{
    return Guarded(kMECaughtException, MultiEntityComplaint("SaveRejectedTransaction", MECatch::Standard), [&] {
        if (txnType != kMECheck && txnType != kMEBill)
            return 0;
        return static_cast<int>(
            MultiEntityDriver::SaveRejectedTransaction(Util::TString(partnerRealm), txnType, Util::TString(requestId),
                                                       Util::TString(amount), Util::TString(toName)));
    });
}

char* GetAllRejectedTransactionInJSON(int& status)
{
    return MultiEntityText("GetAllRejectedTransactionInJSON", &status, [&]() -> char* {
        std::vector<MERejectedTxnInfo> rejected;
        status = MultiEntityDriver::GetAllRejectedTransaction(rejected);
        if (status != kMESuccess)
            return nullptr;
        ptree list;
        for (const MERejectedTxnInfo& one : rejected)
        {
            ptree& object = AppendChild(list);
            AppendText(object, "partnerRealm", one.partnerRealm);
            AppendText(object, "txnState", Decimal(static_cast<unsigned short>(one.state)));
            AppendText(object, "companyName", one.companyName);
            AppendText(object, "requestId", one.requestId);
            AppendText(object, "amount", one.amount);
            AppendText(object, "toName", one.toName);
            AppendText(object, "txnType", TxnTypeWord("GetAllRejectedTransactionInJSON", one.txnType, false));
        }
        ptree document;
        PutListIfAny(document, "txnList", list);
        return LocalCopy(MultiEntityJson(document));
    });
}

int DeleteRejectedTransaction(const char* requestId)
{
    return Guarded(kMECaughtException, MultiEntityComplaint("DeleteRejectedTransaction", MECatch::Standard), [&] {
        return static_cast<int>(MultiEntityDriver::DeleteRejectedTransaction(Util::TString(requestId)));
    });
}
