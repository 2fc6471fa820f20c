/*
 * Builds a small open company and writes the JSON requests that the capture tests send about it.
 * OpenCaptureCompany adds the records and returns their ids; GoodReceipt turns those ids into a
 * receipt, and CreateRequest or MatchRequest writes that receipt out through a Writer. The Writer
 * appends one key at a time to its text, which starts with a brace that the request function
 * closes at the end.
 */
#include "tests/capture/CaptureCompany.h"

#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"

CaptureCompany OpenCaptureCompany()
{
    CaptureCompany company;
    // The order of these calls decides the ids: checking becomes 1 and supplies 4, numbers that
    // MatchingTest.cpp writes out in kSwept.
    company.checking = AddAccount({.name = "Checking", .type = AccntTypeType::Bank});
    company.visa = AddAccount({.name = "Visa", .type = AccntTypeType::CreditCard});
    company.payable = AddAccount({.name = "Accounts Payable", .type = AccntTypeType::AccountsPayable});
    company.supplies = AddAccount({.name = "Office Supplies", .type = AccntTypeType::Expense});
    AddAccount({.name = "Old Bank", .hidden = true, .type = AccntTypeType::Bank});
    company.net30 = AddToList(TermsRecord{.name = "Net 30", .netDays = 30});
    // Vendors and customers share one run of ids, so cafe is 1 and roof, the fourth name, is 4.
    // The terms must exist before cafe refers to them, as ada must before roof.
    company.cafe = AddVendor({.name = kCafe, .terms = company.net30});
    company.bolts = AddVendor({.name = "Bolt & Nut"});
    company.ada = AddCustomer({.name = "Ada"});
    company.roof = AddCustomer({.name = "Roof", .parent = company.ada});
    company.east = AddToList(ClassRecord{.name = "East"});
    SetPref("CompanyName", "Zo\xEB & Daughters");
    SetPref("UseClasses", true);
    SetPref("BillDueDateDelay", 14);
    OpenCompany();
    return company;
}

namespace {

struct Writer
{
    const Receipt& receipt;
    std::string text = "{";

    void Put(const std::string& key, const std::string& body)
    {
        // Only outer keys can be omitted: "Jobs" drops its whole object, while "Id" or "Year"
        // inside a body is not looked for.
        if (receipt.omit.contains(key))
            return;
        text += (text.size() > 1 ? "," : "") + ("\"" + key + "\":") + body;
    }
    // The value must already be fit to stand inside a JSON string, which is why the document path
    // goes through Escaped first.
    static std::string Quoted(const std::string& value) { return "\"" + value + "\""; }
    // A number given as digits goes as a JSON number, one given in quotes as it is; anything else as a string.
    static std::string Number(const std::string& value)
    {
        if (value.starts_with('"'))
            return value;
        const bool digits = !value.empty() && value.find_first_not_of("-0123456789.") == std::string::npos;
        return digits ? value : Quoted(value);
    }
    void PutId(const std::string& key, const std::string& id) { Put(key, "{\"Id\":" + Number(id) + "}"); }

    void Head()
    {
        Put("Vendors", "{\"Name\":" + Quoted(receipt.vendor) + "}");
        Put("Date", "{\"Year\":" + Number(receipt.year) + ",\"Month\":" + Number(receipt.month) +
                        ",\"Day\":" + Number(receipt.day) + "}");
        Put("Amount", "{\"AmntCents\":" + Number(receipt.cents) + ",\"AmntDollar\":" + Number(receipt.dollars) + "}");
        PutId("BanksAccounts", receipt.bank);
        PutId("CreditCardAccounts", receipt.card);
        PutId("ChartOfAccounts", receipt.chart);
        PutId("Jobs", receipt.job);
        PutId("Classes", receipt.klass);
        Put("RefNum", Quoted(receipt.refNum));
    }
};

std::string Escaped(std::string path)
{
    // The step of two passes the new backslash and the one it doubles, or the loop would find the
    // same one for ever. In C:\a the backslash at 2 moves to 3, and the search goes on at 4.
    for (std::size_t at = 0; (at = path.find('\\', at)) != std::string::npos; at += 2)
        path.insert(at, "\\");
    return path;
}

} // namespace

std::string CreateRequest(const Receipt& receipt)
{
    Writer writer{receipt};
    writer.Head();
    writer.Put("Memo", Writer::Quoted(receipt.memo));
    writer.Put("TxnType", Writer::Number(receipt.type));
    writer.Put("DocPath", Writer::Quoted(Escaped(receipt.docPath)));
    return writer.text + "}";
}

std::string MatchRequest(const Receipt& receipt)
{
    Writer writer{receipt};
    writer.Head();
    writer.Put("TxnType", Writer::Number(receipt.type));
    writer.Put("DocId", Writer::Quoted(receipt.docId));
    return writer.text + "}";
}

Receipt GoodReceipt(const CaptureCompany& company)
{
    return {.bank = std::to_string(company.checking),
            .chart = std::to_string(company.supplies),
            .job = std::to_string(company.roof),
            .klass = std::to_string(company.east)};
}

std::string Take(char* reply)
{
    return TakeLocal(reply);
}
