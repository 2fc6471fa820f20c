// Document capture: the window opens with its lists, a receipt of an accented vendor becomes a bill with its document,
// the document shows in the document centre, the receipt then matches the bill, and a batch of receipts is matched.

#include "tessara/capture.h"
#include "runner/JsonReply.h"
#include "runner/Scenario.h"
#include "standin/control/Clock.h"
#include "standin/control/DocumentWindows.h"
#include "standin/control/Documents.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/centres.h"

using namespace runner;
using namespace standin;
using boost::property_tree::ptree;

namespace {

// A path that is absent gives an empty text instead of an exception, so a missing field shows as a
// blank cell or fails a comparison with the expected value.
std::string At(const ptree& tree, const std::string& path)
{
    return tree.get<std::string>(path, "");
}

// The parts are joined as the reply spells them, without padding: Year 2024, Month 3 and Day 14
// give "2024-3-14". A date that is absent gives "--".
std::string DateAt(const ptree& tree, const std::string& path)
{
    return At(tree, path + ".Year") + "-" + At(tree, path + ".Month") + "-" + At(tree, path + ".Day");
}

// What the window sends of a receipt; a key named in `omit` is left out.
struct Receipt
{
    std::string vendor;
    // Cents and dollars go into the JSON without quotes, so both have to be the text of a number.
    std::string cents;
    std::string dollars;
    int bank;
    int chart;
    int klass;
    std::string refNum;
    // Used only by the matching form of the JSON; the creating form names the document by its path
    // instead.
    std::string docId;
    // "Jobs" is the one key that Json looks for here; any other text leaves the JSON whole.
    std::string omit;
};

// Builds the JSON by joining text, with no escaping. A quote or a backslash in the vendor, refNum
// or docId would break it, so callers pass values without them. The two forms share everything up
// to RefNum and then differ: creating adds a memo and the document's path, matching adds the
// DocId.
std::string Json(const Receipt& receipt, bool toCreate)
{
    std::string text =
        "{\"Vendors\":{\"Name\":\"" + receipt.vendor +
        "\"},\"Date\":{\"Year\":2024,\"Month\":3,\"Day\":14},\"Amount\":{\"AmntCents\":" + receipt.cents +
        ",\"AmntDollar\":" + receipt.dollars + "},\"BanksAccounts\":{\"Id\":" + std::to_string(receipt.bank) +
        "},\"ChartOfAccounts\":{\"Id\":" + std::to_string(receipt.chart) + "}," +
        (receipt.omit == "Jobs" ? "" : "\"Jobs\":{\"Id\":-1},") +
        "\"Classes\":{\"Id\":" + std::to_string(receipt.klass) + "},\"RefNum\":\"" + receipt.refNum + "\",";
    // A raw string does not process escapes, so the byte 0xFC has to stand in an ordinary literal
    // between two raw ones. Within the raw parts, the doubled backslashes reach the JSON as they
    // are, and there each pair means one backslash.
    if (toCreate)
        return text + R"("Memo":"Slate tiles","TxnType":0,"DocPath":"C:\\Receipts\\M)"
                      "\xFC"
                      R"(ller-5521.pdf"})";
    return text + "\"TxnType\":0,\"DocId\":\"" + receipt.docId + "\"}";
}

void ShowInitialData()
{
    const ptree data = JsonReply(BRIDGE(SNSGetInitData)());
    std::vector<Texts> rows;
    for (const auto& [key, part] : data)
    {
        // Each part mixes plain values, such as Success and ErrorCode, with its content. The first
        // child that has children of its own is taken as that content, and its size is the entry
        // count. A part with two plain values and a list of three gives 3; one whose list is empty
        // or absent gives 0.
        const auto list =
            std::find_if(part.begin(), part.end(), [](const auto& child) { return !child.second.empty(); });
        const std::size_t entries = list == part.end() ? 0 : list->second.size();
        rows.push_back({key, At(part, "Success"), At(part, "ErrorCode"), std::to_string(entries)});
    }
    Require(rows.size() == 8, "the eight parts of the initial data");
    Say("The capture window opens, and its initial data has:");
    PrintTable({"Part", "Success", "Code", "Entries"}, rows);
    Say("Company \"" + At(data, "PreferencesData.Preferences.General.CompanyName") + "\", bills due " +
        At(data, "PreferencesData.Preferences.Bills.DueDaysAfterReceipt") + " days after receipt when terms say none");

    std::vector<Texts> names;
    // Each pair names a part and the list inside it. Unlike At, get_child throws when the path is
    // absent, so a missing list stops the scenario instead of printing nothing.
    for (const auto& [part, list] :
         {std::pair("VendorsData", "Vendors"), std::pair("ClassesData", "Classes"),
          std::pair("BankAccountsData", "BanksAccounts"), std::pair("CreditCardsAccountsData", "CreditCardAccounts")})
        for (const auto& [unused, entry] : data.get_child(std::string(part) + "." + list))
            names.push_back({std::string(list), At(entry, "Id"), At(entry, "Name")});
    // The terms come from a call of their own and are added to the same table as the lists of the
    // initial data.
    const ptree terms = JsonReply(BRIDGE(SNSGetTermsData)());
    for (const auto& [unused, entry] : terms.get_child("TermsData.Terms"))
        names.push_back({"Terms", At(entry, "Id"), At(entry, "Name")});
    Say("Some of its reference lists:");
    PrintTable({"List", "Id", "Name"}, names);
}

void PrintDocuments(const std::string& title, const ManagedDocItems& items)
{
    Say(title);
    std::vector<Texts> rows;
    for (const auto& item : items.items)
        rows.push_back({item->Text("DocID"), item->Text("FileName"), item->attached ? "attached" : "inbox"});
    PrintTable({"Id", "File", "State"}, rows);
}

void PlayCapture()
{
    // The classes and the preference are set before ShowInitialData, since the Classes list is
    // read from the reply fetched there.
    AddToList(ClassRecord{.name = "Workshop"});
    AddToList(ClassRecord{.name = "Site work"});
    SetPref("UseClasses", true);
    ShowInitialData();

    // One receipt serves all the calls below, so the bill made from it and the later match start
    // from the same vendor, number and amount, 186.40.
    const Receipt receipt{.vendor = "M\xFCller Stone & Slate",
                          .cents = "40",
                          .dollars = "186",
                          .bank = FindInList(EdListTypeType::Accounts, "Checking"),
                          .chart = FindInList(EdListTypeType::Accounts, "Materials"),
                          .klass = 1,
                          .refNum = "INV-5521",
                          .docId = "SCAN-1"};

    // The document centre has to be open before the scan is stored, because PrintDocuments reads
    // the list through its docCenter pointer.
    Require(BRIDGE(LaunchDocCenter)(MainWindow(), 0, 0, 800, 600), "the document centre");
    // The request is kept in a named, non-const string: data() then gives a writable pointer, and
    // the text lives until the call returns. The path is the same one that Json writes when it
    // creates, which is how both requests refer to one document.
    std::string add = R"({"AttachDoc":{"AttachTo":"docCenter","DocPath":"C:\\Receipts\\M)"
                      "\xFC"
                      R"(ller-5521.pdf"}})";
    Require(At(JsonReply(BRIDGE(SNSAddDoc)(add.data())), "NativeResponse.ErrorCode") == "0", "the receipt stored");
    PrintDocuments("The receipt's scan is stored, and the document centre shows it:",
                   *The<DocumentWindows>().docCenter);

    std::string create = Json(receipt, true);
    const ptree made = JsonReply(BRIDGE(SNSCreateNewTxn)(create.data()));
    Require(At(made, "NativeResponse.ErrorCode") == "0", "the bill made");
    // The error code is checked first because stoul throws when the reply has no numeric Id.
    const ULONG bill = std::stoul(At(made, "NativeResponse.Id"));
    const StoredTransaction record = FindTransaction(bill, TViewType::Bill);
    Require(record != nullptr, "the bill in the company");
    Say("The receipt becomes bill " + std::to_string(bill) + ":");
    char amount[kMoneyTextSize];
    // The amount is formatted into the local buffer and copied into a std::string for the table.
    // The line account and class are read from the bill's first line, so the bill must have at
    // least one.
    PrintTable({"Date", "Number", "Vendor", "Amount", "Due", "Paid from", "Line account", "Class"},
               {{IsoText(record->date), record->number, InList<NameRecord>(record->name).name,
                 std::string(Money2Str(amount, record->amount, kMoneyPlain)), IsoText(record->dueDate),
                 InList<AccountRecord>(record->account).name, InList<AccountRecord>(record->lines[0].account).name,
                 InList<ClassRecord>(record->lines[0].classId).name}});

    CallBack("RegisterForLoadDocDataCommand");
    // The document is looked up by the bill's kind, type and id, so this checks the attachment
    // itself, while the table printed next shows what the window lists.
    Require(DocumentsOf({kTransactionEntityKind, static_cast<short>(TViewType::Bill), LONG(bill)}).size() == 1,
            "the scan attached to the bill");
    PrintDocuments("The scan is attached to it:", *The<DocumentWindows>().docCenter);

    std::string match = Json(receipt, false);
    const ptree matched = JsonReply(BRIDGE(SNSGetMatchingTxns)(match.data()));
    std::vector<Texts> candidates;
    for (const auto& [unused, candidate] : matched.get_child("MatchedTxnsData.Txns"))
        candidates.push_back({At(candidate, "Id"), At(candidate, "MatchCode"), DateAt(candidate, "Date"),
                              At(candidate, "User.Name"), At(candidate, "Amount.Amount"),
                              At(candidate, "RefNum.RefNum"), DateAt(candidate, "DueDate")});
    // The size is tested before candidates[0] is read, so an empty answer fails the check without
    // touching a missing element. A second candidate fails it as well.
    Require(candidates.size() == 1 && candidates[0][0] == std::to_string(bill), "the receipt to match the bill");
    Say("The same receipt, read again, matches it:");
    PrintTable({"Id", "Match", "Date", "Vendor", "Amount", "Ref", "Due"}, candidates);

    // The two variants are copies that differ from the receipt in one respect besides their DocId:
    // SCAN-2 has no Jobs key, and SCAN-3 has 18 dollars, which makes its amount 18.40 instead of
    // 186.40.
    Receipt unreadable = receipt;
    unreadable.docId = "SCAN-2";
    unreadable.omit = "Jobs";
    Receipt other = receipt;
    other.docId = "SCAN-3";
    other.dollars = "18";
    std::string batch = "{\"RecieptsList\":[" + match + "," + Json(unreadable, false) + "," + Json(other, false) + "]}";
    const ptree answered = JsonReply(BRIDGE(SNSGetMatchingTxnsForBatch)(batch.data()));
    std::vector<Texts> results;
    // Every answer needs a Txns child, even one that reports an error, as get_child throws without
    // it.
    for (const auto& [unused, each] : answered.get_child("MatchedTxnsListData"))
        results.push_back({At(each, "DocId"), At(each, "Success"), At(each, "ErrorCode"),
                           std::to_string(each.get_child("Txns").size())});
    // Only the number of answers and the success of the whole batch are required. The outcome of
    // each receipt is printed, not checked, so a change in one of them shows in the table and does
    // not fail here.
    Require(results.size() == 3 && At(answered, "Success") == "Successful", "three answers to the batch");
    Say("A batch of three receipts, the second without its jobs, answers each in its place:");
    PrintTable({"Receipt", "Success", "Code", "Matches"}, results);

    BRIDGE(DocFormClosedCleanUp)();
}

const Scenario kCapture("capture", PlayCapture);

} // namespace
