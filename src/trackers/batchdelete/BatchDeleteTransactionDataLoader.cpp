/*
 * Turns the rows of a batch-delete query into packed row records and writes the collected records
 * out as XML. FetchTransaction drives the reading: ReadBatchDeleteColumns refills one reused
 * target, and PushTransactionToList works out its view, status, money texts, link words and guard
 * rails, then appends a record to m_rows. GetLinkedTransactionWords is the step that the bill
 * loader replaces, and it may block a row before ApplyGuardRails is asked. GetRowsXml clears the
 * records once they are written, so each batch is handed over once.
 */
#include "src/trackers/batchdelete/BatchDeleteTransactionDataLoader.h"

#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Log.h"
#include "src/foundation/Text.h"
#include "src/trackers/batchdelete/BatchDeleteTexts.h"
#include "src/trackers/common/RowTexts.h"
#include "src/trackers/loaders/QueryColumns.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>

namespace {

using Row = BatchDeleteRowRecord;
using enum TransactionRowTexts::Text;
using enum BatchDeleteRowRecord::OwnText;

// Pairs each output name with the packed text or the record field it is taken from.
// PushTransactionToList sets neither SentStatus nor Aging, so those two texts stay empty in the
// rows made here.
constexpr RowElement<Row> kElements[] = {
    PackedElement<Row, Row::TransactionDate>("MorvTransactionDate"),
    PackedElement<Row, Row::DueDate>("MorvDueDate"),
    PackedElement<Row, Row::TransactionView>("MorvTransactionView"),
    PackedElement<Row, Row::DocNum>("DocNum"),
    FlagElement<&Row::noPost>("MorvNoPost"),
    PackedElement<Row, Row::Amount>("MorvAmount"),
    PackedElement<Row, Row::Name>("MorvName"),
    PackedElement<Row, Row::Status>("MorvStatus"),
    NumberElement<&Row::transactionId>("TransactionId"),
    PackedElement<Row, Row::BalanceDue>("BalanceDue"),
    PackedElement<Row, Row::SentStatus>("SentStatus"),
    PackedElement<Row, Row::Paid>("Paid"),
    PackedElement<Row, Row::Aging>("Aging"),
    PackedElement<Row, Row::Memo>("Memo"),
    PackedElement<Row, Row::Phone>("PhoneNumber"),
    PackedElement<Row, Row::Email>("EmailId"),
    PackedElement<Row, Row::LinkedTxns>("LinkedTxns"),
    FlagElement<&Row::transactionEnabled>("TransactionEnabled"),
    PackedElement<Row, Row::CreationDate>("MorvCreationDate"),
    PackedElement<Row, Row::ModifiedDate>("MorvModifiedDate"),
    PackedElement<Row, Row::Account>("MorvAccount"),
    PackedElement<Row, Row::GuardrailMsg>("GuardrailMsg"),
};

using BatchDeleteColumn = QueryColumn<BatchDeleteTargetType>;

// What every batch-delete query adds after the trackers' common fields.
constexpr BatchDeleteColumn kHistoryColumns[] = {
    [](auto& target, const auto& field) { target.linkedTypes = field.GetString(); },
    [](auto& target, const auto& field) { target.creationDate.Set(field.GetInt(), 0); },
    [](auto& target, const auto& field) { target.modifiedTime = static_cast<ULONG>(field.GetInt()); },
};

// And for a check only.
constexpr BatchDeleteColumn kCheckColumns[] = {
    [](auto& target, const auto& field) { target.account = field.GetString(); },
    [](auto& target, const auto& field) { target.cleared = static_cast<BYTE>(field.GetSmallInt()); },
    [](auto& target, const auto& field) { target.directDeposit = field.GetSmallInt(); },
};

// A link word, given when any of its link codes is present; a sales order may call it otherwise.
struct LinkWord
{
    // Fills the unused places in codes. AnyOf looks up every place, the filler too, so this must
    // stay a number that no real link has.
    static constexpr int kNone = -1;

    std::array<int, 3> codes;
    const char* word;
    const char* salesOrderWord = nullptr;
};

constexpr int kDepositLink = 9;
constexpr std::array<int, 3> kPaymentLinks = {4, 11, 10};

// The order of the rules is the order of the words: "18,4" gives "PMT, EST", whichever way round
// the query lists the codes.
constexpr LinkWord kGeneralWords[] = {
    {kPaymentLinks, "PMT"},
    {{18, 19, 29}, "EST"},
    {{3, 2, LinkWord::kNone}, "CREDMEM"},
    {{21, 20, LinkWord::kNone}, "SALESORD", "INVOICE"},
    {{15, LinkWord::kNone, LinkWord::kNone}, "PURCHORD"},
    {{6, LinkWord::kNone, LinkWord::kNone}, "BILL"},
    {{30, LinkWord::kNone, LinkWord::kNone}, "PURCHORD"},
};

// A bill paid both by check and by card says so twice.
constexpr LinkWord kBillWords[] = {
    {{7, LinkWord::kNone, LinkWord::kNone}, "BILLPMT"},
    {{6, LinkWord::kNone, LinkWord::kNone}, "BILLPMT"},
    {{15, LinkWord::kNone, LinkWord::kNone}, "PURCHORD"},
    {{8, LinkWord::kNone, LinkWord::kNone}, "BILLCRED"},
};

// A set drops repeats and the order of the text, so "18,4,4" becomes 4 and 18, and the rules only
// ask whether a code is present.
std::set<int> LinkCodes(const std::string& text)
{
    std::vector<Util::TString> pieces;
    TokenizeTString(Util::TString(text.c_str()), ",", pieces);
    std::set<int> codes;
    for (const Util::TString& piece : pieces)
        codes.insert(LeadingNumberOrZero(piece));
    return codes;
}

bool AnyOf(const std::set<int>& present, const std::array<int, 3>& codes)
{
    return std::any_of(codes.begin(), codes.end(), [&](int code) { return present.contains(code); });
}

// Adds one word for each rule that matches, however many of its codes are there: 4 and 11 together
// give a single "PMT". With the general rules, 4 and 21 give "PMT, SALESORD", but "PMT, INVOICE"
// on a sales order. No match gives empty text.
std::string WordsOf(std::span<const LinkWord> rules, const std::set<int>& present, TViewType type)
{
    std::string words;
    for (const LinkWord& rule : rules)
        if (AnyOf(present, rule.codes))
        {
            if (!words.empty())
                words += ", ";
            words += type == TViewType::SalesOrder && rule.salesOrderWord ? rule.salesOrderWord : rule.word;
        }
    return words;
}

// Each word keeps the first rank it is given.
constexpr std::pair<const char*, int> kCodeRankPairs[] = {
    {"PMT", 0},  {"BILLPMT", 1},  {"EST", 2},      {"BILLPMT", 3},  {"CREDMEM", 4}, {"PURCHORD", 5},
    {"DISC", 6}, {"BILLCRED", 7}, {"SALESORD", 8}, {"PURCHORD", 9}, {"BILL", 10},
};

// The comparator std::less<> lets BatchDeleteCodeRank look up a string_view without first building
// a std::string.
const std::map<std::string, int, std::less<>> kCodeRanks = [] {
    std::map<std::string, int, std::less<>> ranks;
    // emplace leaves a key that is already there alone, so BILLPMT stays at 1 and PURCHORD at 5 in
    // spite of their later pairs.
    for (const auto& [word, rank] : kCodeRankPairs)
        ranks.emplace(word, rank);
    return ranks;
}();

// Rows that age from their due date, or from their own date without one, while they are not paid.
bool Ages(TViewType type)
{
    using enum TViewType;
    return type == Invoice || type == CreditMemo || type == Bill || type == StatementCharge;
}

} // namespace

// Clears only the fields that this type adds. The check fields need it because they are not read
// for other types, and the guard rails because a verdict left blocked would disable the rows that
// follow.
void BatchDeleteTargetType::ResetBatchDeleteFields()
{
    linkedTypes.clear();
    account.clear();
    cleared = 0;
    directDeposit = 0;
    guardRails = GuardRails();
}

void ReadBatchDeleteColumns(DQE::DQERow& row, BatchDeleteTargetType& target)
{
    target.ResetBatchDeleteFields();
    ReadColumns<MoneyBarIncomeTrackerTargetType>(row, kTransactionColumns, target);
    ReadFurtherColumns<BatchDeleteTargetType>(row, kHistoryColumns, target);
    // The type comes with the common columns, so those must be read before this test. For a type
    // without a check word, the three check fields keep their reset values.
    if (BatchDeleteCheckWord(static_cast<TViewType>(target.GetTxnType())))
        ReadFurtherColumns<BatchDeleteTargetType>(row, kCheckColumns, target);
}

int BatchDeleteCodeRank(std::string_view code)
{
    const auto found = kCodeRanks.find(code);
    return found == kCodeRanks.end() ? 0 : found->second;
}

CBatchDeleteTransactionDataLoader::CBatchDeleteTransactionDataLoader()
{
    // Without a preferences record the closing date stays as it was default-constructed.
    if (const PrefsTag* preferences = PrefGetPrefHandle())
        m_closingDate = preferences->GetCurrentClosingDate();
}

CBatchDeleteTransactionDataLoader::~CBatchDeleteTransactionDataLoader() = default;

void CBatchDeleteTransactionDataLoader::FetchTransaction(int maxRows)
{
    // One target serves the whole page, which works because ReadBatchDeleteColumns resets it and
    // PushTransactionToList finishes with it before the next row is read.
    auto target = std::make_unique<BatchDeleteTargetType>();
    ClosedBooks books = ClosedBooks::Read();
    // The rest of the books is read afresh for each fetch, but the closing date is the one taken
    // at construction, so pages fetched by one loader are judged by one date.
    books.closingDate = m_closingDate;
    const bool read = ReadPage(maxRows, [&](DQE::DQERow& row) {
        ReadBatchDeleteColumns(row, *target);
        PushTransactionToList(*target, books);
    });
    if (!read)
        LogError("Batch Delete Transactions: m_pResultSet is NULL");
}

// Besides giving the words, this blocks a deposited payment, which takes both a payment link (4,
// 10 or 11) and the deposit link 9. So "4,9" gives "PMT" and a blocked row, while "9" alone gives
// no word and blocks nothing.
std::string CBatchDeleteTransactionDataLoader::GetLinkedTransactionWords(BatchDeleteTargetType& target)
{
    const std::set<int> present = LinkCodes(target.linkedTypes);
    if (AnyOf(present, kPaymentLinks) && present.contains(kDepositLink))
        target.guardRails.Block(kDepositedPayment);
    return WordsOf(kGeneralWords, present, static_cast<TViewType>(target.GetTxnType()));
}

// Reads the codes by the bill rules, where 6 means "BILLPMT" and not "BILL", and leaves the guard
// rails untouched.
std::string BatchDeleteBillLoader::GetLinkedTransactionWords(BatchDeleteTargetType& target)
{
    return WordsOf(kBillWords, LinkCodes(target.linkedTypes), static_cast<TViewType>(target.GetTxnType()));
}

namespace {

using Texts = std::array<std::string_view, BatchDeleteRowRecord::kTexts>;

// The view, status and paid texts that the row's type gives; false for a payment that the lists leave out.
bool SetViewAndStatus(Texts& texts, const BatchDeleteTargetType& target)
{
    using enum TViewType;
    const auto type = static_cast<TViewType>(target.GetTxnType());
    const bool paidFlag = target.IsPaid();
    const bool pending = target.IsNoPost();
    // The starting value for types that never set this text themselves, such as estimates and
    // checks.
    texts[Paid] = "false";

    if (type == ReceivePayment)
    {
        // PushTransactionToList returns on this false before it makes a record, so an unlisted
        // payment leaves no trace in m_rows.
        if (MasterType(target.GetTxnRecNum(), FeatureType::Read, ReceivePayment, 0).GetUnlistedFlag())
            return false;
        texts[Paid] = TrueOrFalse(paidFlag);
        texts[Status] = "Paid";
        texts[TransactionView] = "Payment";
        return true;
    }
    if (type == SalesReceipt)
    {
        texts[Paid] = "true";
        texts[Status] = "Paid";
        texts[TransactionView] = "Sales Receipt";
        return true;
    }
    // A default that the cases below, and SetAgedStatus after them, may replace. A sales order
    // does neither: unpaid it keeps "Open", and paid its status stays empty.
    if (!paidFlag)
        texts[Status] = "Open";
    switch (type)
    {
    case Invoice:
        texts[TransactionView] = "Invoice";
        if (paidFlag)
            texts[Paid] = "true";
        // Pending comes before paid, so a paid invoice that does not post reads "Pending" while
        // its paid text is "true". SetAgedStatus skips paid rows and leaves that as it is.
        texts[Status] = pending ? "Pending" : paidFlag ? "Paid" : "Open";
        break;
    case Estimate:
        texts[Status] = "Open";
        texts[TransactionView] = "Estimate";
        break;
    case CreditMemo:
        texts[TransactionView] = "Credit Memo";
        break;
    case GeneralJournal:
        texts[TransactionView] = "General Journal";
        break;
    case StatementCharge:
        texts[TransactionView] = "Stmt Charge";
        break;
    case SalesOrder:
        texts[TransactionView] = "Sales Order";
        texts[Paid] = TrueOrFalse(paidFlag);
        break;
    case Bill:
        texts[TransactionView] = "Bill";
        texts[Paid] = TrueOrFalse(paidFlag);
        texts[Status] = paidFlag ? "Paid" : "Open";
        break;
    default:
        // A check shows its cleared state in place of "Open", so with a cleared code of 0 its
        // status is empty. A type with neither a case nor a check word keeps an empty view text
        // but still becomes a row.
        if (const char* word = BatchDeleteCheckWord(type))
        {
            texts[TransactionView] = word;
            texts[Status] = ClearedStateWord(target.cleared);
        }
        break;
    }
    return true;
}

// An unpaid row of a type that ages is overdue once its due date, or without one its own date, has passed; until then
// it is open, or pending when it does not post.
void SetAgedStatus(Texts& texts, const BatchDeleteTargetType& target)
{
    if (target.IsPaid() || !Ages(static_cast<TViewType>(target.GetTxnType())))
        return;
    const DateType32 reference = target.GetDueDate() == NullDate ? target.GetTxnDate() : target.GetDueDate();
    // The comparison is strict: a row due on 10 March is still open on that day and becomes
    // overdue on 11 March.
    if (DateCompare(GetSystemDate(), reference) > 0)
    {
        // Only an invoice can already read "Pending" here, set by SetViewAndStatus, and it keeps
        // that after its due date.
        if (texts[Status] != "Pending")
            texts[Status] = "Overdue";
    }
    else
        texts[Status] = target.IsNoPost() ? "Pending" : "Open";
}

} // namespace

void CBatchDeleteTransactionDataLoader::PushTransactionToList(BatchDeleteTargetType& target, const ClosedBooks& books)
{
    using enum TViewType;
    const auto type = static_cast<TViewType>(target.GetTxnType());
    // The array holds views, not copies, so whatever is put in it must last until Pack has run.
    // That is why the dates, the amounts and the linked words are kept in named locals; a view of
    // a temporary string would dangle.
    Texts texts{};
    if (!SetViewAndStatus(texts, target))
        return;
    SetAgedStatus(texts, target);

    const std::string date = TrackerDateText(target.GetTxnDate());
    const std::string dueDate = TrackerDateText(target.GetDueDate());
    const std::string created = TrackerDateText(target.creationDate);
    DateType32 modifiedDate;
    modifiedDate.Set(target.modifiedTime, 0);
    const std::string modified = TrackerDateText(modifiedDate);
    texts[TransactionDate] = date;
    texts[DueDate] = dueDate;
    texts[CreationDate] = created;
    texts[ModifiedDate] = modified;

    if (CName* name = target.GetCustomer(); name && name->IsValid())
    {
        texts[Name] = name->GetQualifiedName();
        texts[Phone] = name->GetTel1();
        texts[Email] = name->GetEmail();
    }

    const std::string amount = TrackerMoneyText(target.GetAmount());
    texts[Amount] = amount;
    const std::string balance =
        BalanceDueText(target.GetBalance(), kLoaderBalanceWidth, amount, type == ReceivePayment && target.IsPaid());
    texts[BalanceDue] = balance;
    texts[Memo] = target.MemoText();
    texts[DocNum] = target.GetDocNum();
    texts[Account] = target.account;

    // This call may block the row itself, so it runs before ApplyGuardRails, which puts its
    // reasons into the same guard rails.
    const std::string linked = GetLinkedTransactionWords(target);
    texts[LinkedTxns] = linked;
    ApplyGuardRails(
        target.guardRails, books,
        {type, target.GetTxnDate(), static_cast<std::int64_t>(target.modifiedTime), target.directDeposit != 0});
    // Taken only after the last rule has run, because a view of the message made earlier could be
    // left stale by a line added later.
    texts[GuardrailMsg] = target.guardRails.message;

    auto row = std::make_unique<Row>();
    row->texts.Pack(texts, Row::kWidths);
    row->transactionId = target.GetTxnRecNum();
    row->noPost = target.IsNoPost();
    row->transactionEnabled = target.guardRails.enabled;
    m_rows.push_back(std::move(row));
}

Util::TString CBatchDeleteTransactionDataLoader::GetRowsXml()
{
    CMorvXMLBuilder xml;
    for (const auto& row : m_rows)
        WriteRow<Row>(xml, "MorvAllTxnData", kElements, *row);
    Util::TString text = BufferText(xml);
    // The text has been taken from the builder by now. Rows kept beyond this point would be
    // written again by the next call.
    ClearRows();
    return text;
}

void CBatchDeleteTransactionDataLoader::ClearRows()
{
    m_rows.clear();
}
