#include "standin/host/SignoffEngine/ApprovalTables.h"

#include "platform/windows/CodePage.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Host.h"

#include <boost/property_tree/json_parser.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace standin {
namespace approvals {
namespace {

constexpr const char* kSchema = R"(
CREATE TABLE approval_workflows (id TEXT PRIMARY KEY, name TEXT, entity_type TEXT COLLATE NOCASE, enabled INTEGER,
    threshold INTEGER, metadata TEXT);
CREATE INDEX approval_workflows_by_type ON approval_workflows (entity_type, enabled);
CREATE TABLE approval_drafts (txn_id INTEGER PRIMARY KEY, approval_id INTEGER, flag INTEGER, status INTEGER,
    created_by INTEGER, modified_by INTEGER);
CREATE TABLE approval_events (seq INTEGER PRIMARY KEY, txn_id INTEGER, approval_id INTEGER, answer TEXT,
    event INTEGER, user_id INTEGER, comments TEXT, previous INTEGER, next INTEGER, note TEXT, flag INTEGER);
CREATE INDEX approval_events_by_txn ON approval_events (txn_id, seq);
CREATE TABLE approval_requests (id INTEGER PRIMARY KEY, reference TEXT UNIQUE, txn_id INTEGER, workflow_id TEXT,
    state INTEGER);
CREATE INDEX approval_requests_by_txn ON approval_requests (txn_id, id);
CREATE INDEX approval_requests_by_workflow ON approval_requests (workflow_id, state);
)";

struct SchemaMade
{
    bool made = false;
};

// The texts reach the stand-in in the system code page, which Boost's reader refuses above 0x7F.
std::optional<boost::property_tree::ptree> ReadTree(const char* text)
{
    if (!text)
        return std::nullopt;
    try
    {
        std::istringstream in(Utf8FromAnsi(text));
        boost::property_tree::ptree tree;
        boost::property_tree::read_json(in, tree);
        return tree;
    }
    catch (const boost::property_tree::ptree_error&)
    {
        return std::nullopt;
    }
}

std::string Text(const boost::property_tree::ptree& tree, const char* path)
{
    return AnsiFromUtf8(tree.get<std::string>(path, ""));
}

double Number(const std::string& text)
{
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

ApprovalRequest RequestAt(const Prepared& row)
{
    return {.id = static_cast<LONG>(row.Number(0)),
            .reference = std::string(row.Text(1)),
            .txnId = static_cast<ULONG>(row.Number(2)),
            .workflowId = std::string(row.Text(3)),
            .state = static_cast<LONG>(row.Number(4))};
}

WorkflowRow WorkflowAt(const Prepared& row)
{
    return {.id = std::string(row.Text(0)),
            .name = std::string(row.Text(1)),
            .entityType = std::string(row.Text(2)),
            .enabled = row.Number(3) != 0,
            .threshold = static_cast<double>(row.Number(4)) / 100,
            .metadata = std::string(row.Text(5))};
}

constexpr const char* kWorkflowColumns = "SELECT id, name, entity_type, enabled, threshold, metadata FROM "
                                         "approval_workflows";
constexpr const char* kRequestColumns = "SELECT id, reference, txn_id, workflow_id, state FROM approval_requests";

} // namespace

Database& Tables()
{
    Database& database = TheDatabase();
    if (auto& schema = The<SchemaMade>(); !schema.made)
    {
        database.Run(kSchema);
        schema.made = true;
    }
    return database;
}

Util::Status WriteLocalJson(const boost::property_tree::ptree& tree, char** text)
{
    std::ostringstream out;
    boost::property_tree::write_json(out, tree, false);
    const std::string written = out.str();
    *text = static_cast<char*>(LocalAlloc(LPTR, written.size() + 1));
    if (!*text)
        return Util::Status::Failure("out of memory");
    std::memcpy(*text, written.data(), written.size());
    return Util::Status::Success();
}

std::int64_t Cents(double amount)
{
    return std::llround(amount * 100);
}

std::optional<WorkflowRow> ReadWorkflow(const char* metadata)
{
    const auto tree = ReadTree(metadata);
    if (!tree || Text(*tree, "workflowId").empty())
        return std::nullopt;
    return WorkflowRow{.id = Text(*tree, "workflowId"),
                       .name = Text(*tree, "name"),
                       .entityType = Text(*tree, "entityType"),
                       .enabled = Text(*tree, "enabled") == "true",
                       .threshold = Number(Text(*tree, "threshold")),
                       .metadata = metadata};
}

std::string EntityTypeOf(TViewType type)
{
    return type == TViewType::Bill ? "Bill" : type == TViewType::PurchaseOrder ? "purchaseorder" : "";
}

std::optional<Trigger> ReadTrigger(const char* text)
{
    const auto tree = ReadTree(text);
    if (!tree)
        return std::nullopt;
    const auto entity = tree->get_child_optional("entity");
    if (!entity || entity->empty())
        return std::nullopt;
    const boost::property_tree::ptree& body = entity->front().second;
    Trigger trigger{.entityType = Text(*tree, "eventHeaders.entityType"),
                    .amount = Number(Text(body, "TotalAmt")),
                    .actor = Text(body, "approverName")};
    const std::string id = Text(body, "Id");
    std::from_chars(id.data(), id.data() + id.size(), trigger.txnId);
    return trigger;
}

std::optional<ApprovalRequest> OpenRequestOf(ULONG txnId)
{
    Prepared& find =
        Tables().Statement(std::string(kRequestColumns) + " WHERE txn_id = ? AND state = 2 ORDER BY id DESC LIMIT 1");
    find.Bind(1, std::int64_t{txnId});
    return find.Step() ? std::optional(RequestAt(find)) : std::nullopt;
}

void SetRequestState(LONG id, LONG state)
{
    Tables().Statement("UPDATE approval_requests SET state = ? WHERE id = ?").Bind(1, state).Bind(2, id).Run();
}

} // namespace approvals

using approvals::Tables;

std::vector<WorkflowRow> Workflows()
{
    Prepared& all = Tables().Statement(std::string(approvals::kWorkflowColumns) + " ORDER BY rowid");
    std::vector<WorkflowRow> rows;
    while (all.Step())
        rows.push_back(approvals::WorkflowAt(all));
    return rows;
}

std::optional<WorkflowRow> FindWorkflow(const std::string& id)
{
    Prepared& find = Tables().Statement(std::string(approvals::kWorkflowColumns) + " WHERE id = ?");
    find.Bind(1, id);
    return find.Step() ? std::optional(approvals::WorkflowAt(find)) : std::nullopt;
}

namespace {

DraftRow DraftAt(const Prepared& row)
{
    return {.txnId = static_cast<ULONG>(row.Number(0)),
            .approvalId = static_cast<LONG>(row.Number(1)),
            .flag = static_cast<LONG>(row.Number(2)),
            .status = static_cast<LONG>(row.Number(3)),
            .createdBy = static_cast<LONG>(row.Number(4)),
            .modifiedBy = static_cast<LONG>(row.Number(5))};
}

constexpr const char* kDraftColumns =
    "SELECT txn_id, approval_id, flag, status, created_by, modified_by FROM approval_drafts";

} // namespace

std::optional<DraftRow> FindDraft(ULONG txnId)
{
    Prepared& find = Tables().Statement(std::string(kDraftColumns) + " WHERE txn_id = ?");
    find.Bind(1, std::int64_t{txnId});
    return find.Step() ? std::optional(DraftAt(find)) : std::nullopt;
}

std::vector<DraftRow> Drafts()
{
    Prepared& all = Tables().Statement(std::string(kDraftColumns) + " ORDER BY txn_id");
    std::vector<DraftRow> rows;
    while (all.Step())
        rows.push_back(DraftAt(all));
    return rows;
}

std::vector<TrailRow> TrailOf(ULONG txnId)
{
    Prepared& find = Tables().Statement("SELECT txn_id, approval_id, answer, event, user_id, comments, previous, "
                                        "next, note, flag FROM approval_events WHERE txn_id = ? ORDER BY seq");
    find.Bind(1, std::int64_t{txnId});
    std::vector<TrailRow> rows;
    while (find.Step())
        rows.push_back({.txnId = static_cast<ULONG>(find.Number(0)),
                        .approvalId = static_cast<LONG>(find.Number(1)),
                        .answer = std::string(find.Text(2)),
                        .event = static_cast<LONG>(find.Number(3)),
                        .userId = static_cast<LONG>(find.Number(4)),
                        .comments = std::string(find.Text(5)),
                        .previous = static_cast<LONG>(find.Number(6)),
                        .next = static_cast<LONG>(find.Number(7)),
                        .note = std::string(find.Text(8)),
                        .flag = static_cast<LONG>(find.Number(9))});
    return rows;
}

std::optional<ApprovalRequest> RequestOf(ULONG txnId)
{
    Prepared& find =
        Tables().Statement(std::string(approvals::kRequestColumns) + " WHERE txn_id = ? ORDER BY id DESC LIMIT 1");
    find.Bind(1, std::int64_t{txnId});
    return find.Step() ? std::optional(approvals::RequestAt(find)) : std::nullopt;
}

std::optional<ApprovalRequest> FindRequest(const std::string& reference)
{
    Prepared& find = Tables().Statement(std::string(approvals::kRequestColumns) + " WHERE reference = ?");
    find.Bind(1, reference);
    return find.Step() ? std::optional(approvals::RequestAt(find)) : std::nullopt;
}

void DropDraft(ULONG txnId)
{
    Tables().Statement("DELETE FROM approval_drafts WHERE txn_id = ?").Bind(1, std::int64_t{txnId}).Run();
}

void AutoReject(ULONG txnId)
{
    if (const auto request = approvals::OpenRequestOf(txnId))
        approvals::SetRequestState(request->id, ApprovalRequest::Rejected);
}

} // namespace standin
