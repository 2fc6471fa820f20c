#pragma once

// Document capture: the managed receipt and document capture window's bridge to the company. Most exports take one
// request as JSON text in the system code page and give one reply as JSON text: every value a string, compact, ended
// by a line feed, in a block that the caller frees with LocalFree (null only when memory ran out). A reply reports
// "Success" ("Successful" or "Failed") and "ErrorCode" (src/capture/Frame.h lists the codes).

#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <string>
#include <vector>

// Documents

// {"AttachDoc": {"AttachTo", "DocPath"}}: stores the document; "docCenter" and "attachCenter" show their list again.
TESSARA_EXPORT char* SNSAddDoc(char* request);
// {"Txns": {"Id", "TxnType"}, "DocPath"}: attaches the document to the transaction.
TESSARA_EXPORT char* SNSAttachDocToTxn(char* request);
// Attaches the document to the bill; true when that succeeded.
TESSARA_EXPORT bool SNSAttachDocToBill(LONG txnId, Util::TString docPath);

// Transactions

// A receipt with "RefNum", "Memo", "TxnType" and "DocPath": makes the transaction and attaches the document. The reply
// carries the new transaction's "Id" ("-1" when there is none).
TESSARA_EXPORT char* SNSCreateNewTxn(char* request);
// {"Txns": {"Id", "TxnType"}}: opens the transaction's form for editing.
TESSARA_EXPORT char* SNSOpenTxn(char* request);
// Opens the bill form, which reads the whole request; the reply is "Success" and, on failure, "ErrorCode".
TESSARA_EXPORT char* SNSLaunchPrefilledEnterBillsWindow(char* request);

// Reference lists and start-up

// 0 bank, 5 accounts payable, 6 credit-card accounts; any other kind the chart of accounts.
TESSARA_EXPORT char* SNSGetAccountsData(int kind);
TESSARA_EXPORT char* SNSGetClassesData();
TESSARA_EXPORT char* SNSGetTermsData();
// 11 jobs; any other kind (2) vendors.
TESSARA_EXPORT char* SNSGetUserData(int kind);
// Always the same failure, code "5".
TESSARA_EXPORT char* SNSGetUserControlError();
// Vendors, jobs, classes, four account lists and the company's preferences, each under its own key.
TESSARA_EXPORT char* SNSGetInitData();
// The company's closing date; zero when it has none.
TESSARA_EXPORT char* SNSGetClosingDate();

// Matching

// A receipt with "RefNum", "TxnType" and "DocId": the transactions that it may belong to.
TESSARA_EXPORT char* SNSGetMatchingTxns(char* request);
// {"RecieptsList": [receipt, ...]}: each answered on its own, in order.
TESSARA_EXPORT char* SNSGetMatchingTxnsForBatch(char* request);
// {"DocumentList": [{"Vendors", "Date", "DocId"}, ...]}: the due date of a bill of each.
TESSARA_EXPORT char* SNSGetBatchDataForDocuments(char* request);

// Switches and rights

enum SNSFeatures : int
{
    SNS_ALL_FEATURES = 0,
    SNS_RECEIPTS = 1,
    SNS_BILLS = 2,
    SNS_DOCUMENTS = 3,
};

// 1 when the company uses the feature (for all three: any of them), else 0.
TESSARA_EXPORT int IsSNSFeatureUsed(SNSFeatures feature);
// 1 when written. All three together can only be switched off.
TESSARA_EXPORT int SetSNSFeatureFlagToDB(bool active, SNSFeatures feature);
// Read once; the answer stands for the life of the process.
TESSARA_EXPORT bool IsAddDocFeatureEnabled();
TESSARA_EXPORT bool IsInMultiUserMode();
// The administrator, an accountant, or a user of a role with full access.
TESSARA_EXPORT bool ShowAllDocuments();
// Shows the host's warning when the user may not make or change bills; true when it was shown.
TESSARA_EXPORT bool ShowBillsPermissionWarningMessage();
// Runs the script in the capture window's page; a failure is only logged.
TESSARA_EXPORT void ExecuteJS(std::string script);

// The capture library's records as the capture interface declares them; the bridge itself does not use them.

struct SNSTxnLine
{
    LONG accountId = -1;
    LONG classId = -1;
    LONG jobId = -1;
    LONG itemId = -1;
    BalType amount;
    LONG lineNumber = 0;
};

struct TESSARA_API SNSTxn
{
    SNSTxn();
    SNSTxn(const SNSTxn& other);
    SNSTxn& operator=(const SNSTxn& other);
    ~SNSTxn();

    LONG id = -1;
    LONG type = -1;
    Util::TString vendorName;
    LONG vendorId = -1;
    BalType amount;
    BYTE paid = 0;
    LONG accountIds[4] = {-1, -1, -1, -1}; // paying, expense, class, job
    Util::TString refNum;
    std::vector<SNSTxnLine> lines;
    LONG documentCount = 0;
    Util::TString memo;
};

struct TESSARA_API SNSTxnUser
{
    SNSTxnUser();
    SNSTxnUser(const SNSTxnUser& other);
    SNSTxnUser& operator=(const SNSTxnUser& other);
    ~SNSTxnUser();

    LONG id = -1;
    Util::TString name;
    Util::TString email;
    LONG kind = -1;
    BYTE active = 0;
    BYTE administrator = 0;
    LONG roleId = -1;
};
