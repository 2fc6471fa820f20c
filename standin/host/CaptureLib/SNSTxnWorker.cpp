#include "platform/host/CaptureLib/SNSTxnWorker.h"

#include "standin/control/Calls.h"
#include "standin/control/Capture.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Documents.h"
#include "standin/control/Lists.h"
#include "standin/control/NoCase.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

using namespace standin;
using Util::Status;
using Util::TString;

namespace {

constexpr TXN_TYPE kCaptureKinds[] = {TXN_TYPE_BILL, TXN_TYPE_CHECK, TXN_TYPE_CREDIT_CARD_CHARGE,
                                      TXN_TYPE_VENDOR_CREDIT};

// The stored documents by the path they were captured from.
struct CapturedPaths
{
    std::map<std::string, std::string> documents;
};

// The vendors by name, and the capture kinds' transactions by the name on them and amount; see Capture.h.
struct CaptureIndex
{
    std::uint64_t namesGeneration = ~std::uint64_t{0};
    std::uint64_t transactionsGeneration = ~std::uint64_t{0};
    NoCaseMap<int> vendors;
    NoCaseMap<std::map<std::int64_t, std::vector<StoredTransaction>>> byNameAndAmount;
};

// The worker's calls that take a receipt journal every member of it, in its order, before their other arguments.
template <class... More>
Reply AskWithReceipt(std::string_view name, const _ReceiptInfo& receipt, const More&... more)
{
    return Ask(name, receipt.vendorName, Bal2Double(receipt.amount), IsoText(receipt.date), receipt.paymentAccountId,
               receipt.expenseAccountId, receipt.classId, receipt.jobId, receipt.furtherId, receipt.refNum,
               receipt.memo, more...);
}

// Whether the call is answered by its script or a fault, and how.
std::optional<Status> Scripted(const Reply& reply)
{
    if (reply.Failed())
        return Status::Failure("injected failure");
    if (reply.Scripted())
        return Status(reply.Output<LONG>(0));
    return std::nullopt;
}

const std::string& QualifiedName(EdListTypeType list, int recNum)
{
    return ListStore::Of(list).At(recNum).qualifiedName;
}

bool InListAsNumbered(EdListTypeType list, LONG recNum)
{
    return recNum >= 1 && ListStore::Of(list).Find(recNum) != nullptr;
}

CaptureIndex& Index()
{
    CaptureIndex& index = The<CaptureIndex>();
    const std::uint64_t names = ListStore::Of(EdListTypeType::Names).Generation();
    if (index.namesGeneration != names)
    {
        index.vendors.clear();
        for (const int recNum : ListStore::Of(EdListTypeType::Names).InOrder())
            if (InList<NameRecord>(recNum).type == NameType::Vendor)
                index.vendors.emplace(QualifiedName(EdListTypeType::Names, recNum), recNum);
        index.namesGeneration = names;
        index.transactionsGeneration = ~std::uint64_t{0};
    }
    if (index.transactionsGeneration != TransactionsGeneration())
    {
        index.byNameAndAmount.clear();
        for (const TXN_TYPE kind : kCaptureKinds)
            for (const TransactionRecord* record : TransactionsOfType(ViewTypeOfCapture(kind)))
                if (InListAsNumbered(EdListTypeType::Names, record->name))
                    index
                        .byNameAndAmount[QualifiedName(EdListTypeType::Names, record->name)]
                                        [record->amount.value.GetUnits()]
                        .push_back(FindTransaction(record->recNum, record->type));
        index.transactionsGeneration = TransactionsGeneration();
    }
    return index;
}

// 0 when the company has no vendor of that name.
int VendorNamed(const TString& name)
{
    const int* vendor = FindNoCase(Index().vendors, name.c_str());
    return vendor ? *vendor : 0;
}

TXN_TYPE CaptureKindOf(TViewType type)
{
    for (const TXN_TYPE kind : kCaptureKinds)
        if (ViewTypeOfCapture(kind) == type)
            return kind;
    return TXN_TYPE_UNNAMED;
}

// A bill is due by its vendor's terms, or else by the company's delay; the other kinds are paid when they are made.
DateType32 DueDateOf(TXN_TYPE type, int vendor, DateType32 date)
{
    if (type != TXN_TYPE_BILL && type != TXN_TYPE_UNNAMED)
        return date;
    const int terms = vendor ? InList<NameRecord>(vendor).terms : 0;
    const LONG days = InListAsNumbered(EdListTypeType::Terms, terms)
                          ? InList<TermsRecord>(terms).netDays
                          : The<PrefsValues>()["BillDueDateDelay"].As<LONG>();
    return DateAdd(date, days);
}

// A bill or a vendor credit is what is owed between the company and the vendor; a check or a charge what was paid.
bool IsOwed(TXN_TYPE kind)
{
    return kind == TXN_TYPE_BILL || kind == TXN_TYPE_VENDOR_CREDIT;
}

// Whether a transaction of that kind may record what a receipt asked to become `asked`; see Capture.h.
bool MayRecord(TXN_TYPE asked, TXN_TYPE kind)
{
    if (asked == TXN_TYPE_UNNAMED)
        return true;
    return ViewTypeOfCapture(asked) != TViewType::None && IsOwed(asked) == IsOwed(kind);
}

bool ValidReceipt(const _ReceiptInfo& receipt)
{
    return receipt.date.ValidDate() && !(receipt.amount.flags & BalType::kInvalid);
}

// A transaction of the company in the kinds that capture knows; null for another, or none.
StoredTransaction CaptureTransaction(LONG txnId, TXN_TYPE type)
{
    if (txnId < 1)
        return nullptr;
    const TViewType viewType = type == TXN_TYPE_UNNAMED ? TViewType::None : ViewTypeOfCapture(type);
    if (type != TXN_TYPE_UNNAMED && viewType == TViewType::None)
        return nullptr;
    StoredTransaction record = FindTransaction(static_cast<ULONG>(txnId), viewType);
    return record && CaptureKindOf(record->type) != TXN_TYPE_UNNAMED ? record : nullptr;
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StoreDocument(const std::string& path, std::optional<Entity> entity)
{
    const std::string id = AddDocument({.fileName = FileNameOf(path),
                                        .title = FileNameOf(path),
                                        .morvUserName = CurrentUser().name,
                                        .fileLink = path,
                                        .attached = entity.has_value(),
                                        .entityKind = entity ? entity->kind : short(0),
                                        .entityType = entity ? entity->type : short(0),
                                        .entityIdent = entity ? entity->ident : 0});
    The<CapturedPaths>().documents[path] = id;
    return id;
}

// A list's records in order, as the capture lists hand them out: the qualified name as the host keeps its names, a
// shared text, so that handing a long list out copies no characters; and what the lists choose by, so that choosing
// reads this one table rather than every record. Made again once the list has changed.
struct Listed
{
    int recNum;
    TString name;
    bool hidden;
    int type;   // of an account or a name
    bool child; // a name under another, as a job is under its customer
};

template <class Record>
struct ListedCache
{
    std::uint64_t generation = ~std::uint64_t{0};
    std::vector<Listed> records;
};

template <class Record>
const std::vector<Listed>& ListedRecords()
{
    auto& [generation, records] = The<ListedCache<Record>>();
    const ListStore& store = ListStore::Of(Record::kList);
    if (generation != store.Generation())
    {
        records.clear();
        for (const int recNum : store.InOrder())
        {
            const Record& record = InList<Record>(recNum);
            int type = 0;
            if constexpr (requires { record.type; })
                type = static_cast<int>(record.type);
            records.push_back(
                {recNum, TString(store.At(recNum).qualifiedName), record.hidden, type, record.parent != 0});
        }
        generation = store.Generation();
    }
    return records;
}

template <class Record>
Status ListNames(SNSNameIdList& names, bool (*wanted)(const Listed&, int), int kind)
{
    if (!The<CompanyState>().open)
        return Status::Failure("no company is open");
    const std::vector<Listed>& records = ListedRecords<Record>();
    names.reserve(names.size() + records.size());
    for (const Listed& each : records)
        if (!each.hidden && wanted(each, kind))
            names.emplace_back(each.name, each.recNum);
    return Status::Success();
}

constexpr int TypeOf(NameType type)
{
    return static_cast<int>(type);
}

} // namespace

TViewType standin::ViewTypeOfCapture(TXN_TYPE type)
{
    switch (type)
    {
    case TXN_TYPE_BILL:
        return TViewType::Bill;
    case TXN_TYPE_CHECK:
        return TViewType::Check;
    case TXN_TYPE_CREDIT_CARD_CHARGE:
        return TViewType::CreditCardCharge;
    case TXN_TYPE_VENDOR_CREDIT:
        return TViewType::VendorCredit;
    default:
        return TViewType::None;
    }
}

Status SNSTxnWorker::addDoc(TString docPath, TString target)
{
    if (auto answer = Scripted(Ask("SNSTxnWorker::addDoc", docPath, target)))
        return *answer;
    if (!The<CompanyState>().open || docPath.IsEmpty() || target.IsEmpty())
        return Status::Failure("nothing to store");
    std::optional<Entity> entity;
    const auto& context = The<DocumentStore>().context;
    if (target == "attachCenter" && context)
        entity = Entity{context->kind, context->type, context->ident};
    StoreDocument(docPath.c_str(), entity);
    return Status::Success();
}

Status SNSTxnWorker::attachDocToTxn(LONG txnId, TString docPath, TXN_TYPE type)
{
    if (auto answer = Scripted(Ask("SNSTxnWorker::attachDocToTxn", txnId, docPath, type)))
        return *answer;
    if (!The<CompanyState>().open || docPath.IsEmpty())
        return Status::Failure("nothing to attach");
    const StoredTransaction transaction = CaptureTransaction(txnId, type);
    if (!transaction)
        return Status::NotFound();
    const Entity entity{kTransactionEntityKind, static_cast<short>(transaction->type),
                        static_cast<LONG>(transaction->recNum)};
    // A document captured before and still waiting in the inbox is the one attached; otherwise it is stored now.
    const auto& captured = The<CapturedPaths>().documents;
    const auto stored = captured.find(docPath.c_str());
    const DocumentRecord* document = stored == captured.end() ? nullptr : FindDocument(stored->second);
    if (document && !document->attached)
    {
        DocumentRecord attached = *document;
        attached.attached = true;
        attached.entityKind = entity.kind;
        attached.entityType = entity.type;
        attached.entityIdent = entity.ident;
        ReplaceDocument(attached);
    }
    else
        StoreDocument(docPath.c_str(), entity);
    return Status::Success();
}

Status SNSTxnWorker::createNewTxn(_ReceiptInfo receipt, LONG& newId, TXN_TYPE type)
{
    const Reply reply = AskWithReceipt("SNSTxnWorker::createNewTxn", receipt, type);
    if (auto answer = Scripted(reply))
    {
        newId = reply.Output<LONG>(1, newId);
        return *answer;
    }
    const TViewType viewType = ViewTypeOfCapture(type);
    if (viewType == TViewType::None)
        return Status(Status::kNotSet, "no kind of transaction");
    if (!The<CompanyState>().open || !ValidReceipt(receipt))
        return Status::Failure("not a receipt");
    const int vendor = VendorNamed(receipt.vendorName);
    if (!vendor || !InListAsNumbered(EdListTypeType::Accounts, receipt.paymentAccountId) ||
        !InListAsNumbered(EdListTypeType::Accounts, receipt.expenseAccountId) ||
        (receipt.jobId >= 1 && !InListAsNumbered(EdListTypeType::Names, receipt.jobId)) ||
        (receipt.classId >= 1 && !InListAsNumbered(EdListTypeType::Classes, receipt.classId)))
        return Status::NotFound();

    // A bill is owed through the account that the receipt names for paying it.
    const ULONG recNum = SaveTransaction({.type = viewType,
                                          .date = receipt.date,
                                          .dueDate = DueDateOf(type, vendor, receipt.date),
                                          .number = receipt.refNum.c_str(),
                                          .name = vendor,
                                          .account = receipt.paymentAccountId,
                                          .amount = receipt.amount,
                                          .memo = receipt.memo.c_str(),
                                          .terms = InList<NameRecord>(vendor).terms,
                                          .lines = {{.name = std::max<int>(receipt.jobId, 0),
                                                     .account = receipt.expenseAccountId,
                                                     .amount = receipt.amount,
                                                     .memo = receipt.memo.c_str(),
                                                     .classId = std::max<int>(receipt.classId, 0)}}});
    newId = static_cast<LONG>(recNum);
    return Status::Success();
}

Status SNSTxnWorker::openTxnEdit(LONG txnId, TXN_TYPE type)
{
    if (auto answer = Scripted(Ask("SNSTxnWorker::openTxnEdit", txnId, type)))
        return *answer;
    const StoredTransaction transaction = CaptureTransaction(txnId, type);
    if (!transaction)
        return Status::NotFound();
    The<CaptureState>().opened.emplace_back(transaction->recNum, transaction->type);
    return Status::Success();
}

Status SNSTxnWorker::getDueDateForTxn(_ReceiptInfo receipt, TXN_TYPE type, DateType32& dueDate)
{
    if (auto answer = Scripted(AskWithReceipt("SNSTxnWorker::getDueDateForTxn", receipt, type)))
        return *answer;
    if (!The<CompanyState>().open || !receipt.date.ValidDate())
        return Status::Failure("no date");
    dueDate = DueDateOf(type, VendorNamed(receipt.vendorName), receipt.date);
    return Status::Success();
}

Status SNSTxnWorker::matchTxns(_ReceiptInfo receipt, TXN_TYPE type, std::vector<_matchedTxnInfo>& matches)
{
    if (auto answer = Scripted(AskWithReceipt("SNSTxnWorker::matchTxns", receipt, type)))
        return *answer;
    if (!The<CompanyState>().open || !ValidReceipt(receipt))
        return Status::Failure("not a receipt");
    const auto& index = Index().byNameAndAmount;
    const auto* byAmount = FindNoCase(index, receipt.vendorName.c_str());
    if (!byAmount)
        return Status::Success();
    const auto found = byAmount->find(receipt.amount.value.GetUnits());
    if (found == byAmount->end())
        return Status::Success();

    struct Near
    {
        bool otherKind;
        LONG days;
        TXN_TYPE kind;
        const TransactionRecord* record;
    };
    std::vector<Near> near;
    for (const StoredTransaction& record : found->second)
    {
        const LONG days = std::abs(DateMinusDate(record->date, receipt.date));
        const TXN_TYPE kind = CaptureKindOf(record->type);
        if (days <= kMatchWindowDays && MayRecord(type, kind))
            near.push_back({type != TXN_TYPE_UNNAMED && kind != type, days, kind, record.get()});
    }
    std::ranges::sort(near, [](const Near& left, const Near& right) {
        return std::tuple(left.otherKind, left.days, left.record->recNum) <
               std::tuple(right.otherKind, right.days, right.record->recNum);
    });
    for (const Near& each : near)
    {
        const TransactionRecord* record = each.record;
        _matchedTxnInfo& match = matches.emplace_back();
        match.id = static_cast<LONG>(record->recNum);
        match.type = each.kind;
        match.amount = Bal2Double(record->amount);
        match.matchCode = each.days == 0 ? 1 : 2;
        match.date = record->date;
        match.dueDate = record->dueDate;
        match.accountId = record->account;
        match.refNum = record->number.c_str();
        match.userType = static_cast<LONG>(InList<NameRecord>(record->name).type);
        match.userName = QualifiedName(EdListTypeType::Names, record->name).c_str();
        match.userId = record->name;
        if (InListAsNumbered(EdListTypeType::Terms, record->terms))
            match.terms = InList<TermsRecord>(record->terms).name.c_str();
        for (const TransactionLine& line : record->lines)
        {
            match.targAccountIds.push_back(line.account);
            if (line.name)
                match.targJobIds.push_back(line.name);
            if (line.classId)
                match.targClassIds.push_back(line.classId);
        }
    }
    return Status::Success();
}

Status SNSTxnWorker::getAccounts(SNSNameIdList& accounts, ACCNT_TYPE type)
{
    if (auto answer = Scripted(Ask("SNSTxnWorker::getAccounts", type)))
        return *answer;
    return ListNames<AccountRecord>(
        accounts, [](const Listed& account, int kind) { return kind == ACCNT_TYPE_ALL || account.type == kind; }, type);
}

Status SNSTxnWorker::getClasses(SNSNameIdList& classes)
{
    if (auto answer = Scripted(Ask("SNSTxnWorker::getClasses")))
        return *answer;
    return ListNames<ClassRecord>(
        classes, [](const Listed&, int) { return true; }, 0);
}

Status SNSTxnWorker::getTerms(SNSNameIdList& terms)
{
    if (auto answer = Scripted(Ask("SNSTxnWorker::getTerms")))
        return *answer;
    return ListNames<TermsRecord>(
        terms, [](const Listed&, int) { return true; }, 0);
}

Status SNSTxnWorker::getUsers(SNSNameIdList& users, int kind)
{
    if (auto answer = Scripted(Ask("SNSTxnWorker::getUsers", kind)))
        return *answer;
    return ListNames<NameRecord>(
        users,
        [](const Listed& name, int wanted) {
            switch (wanted)
            {
            case 0:
                return name.type == TypeOf(NameType::Customer) && !name.child;
            case 2:
                return name.type == TypeOf(NameType::Vendor);
            case 3:
                return name.type == TypeOf(NameType::Employee);
            case 4:
                return name.type == TypeOf(NameType::Other);
            case 11:
                return name.type == TypeOf(NameType::Customer) && name.child;
            default:
                return false;
            }
        },
        kind);
}

void standin::ForgetCaptureIndexes()
{
    The<CaptureIndex>() = CaptureIndex();
    The<ListedCache<AccountRecord>>() = {};
    The<ListedCache<ClassRecord>>() = {};
    The<ListedCache<TermsRecord>>() = {};
    The<ListedCache<NameRecord>>() = {};
}
