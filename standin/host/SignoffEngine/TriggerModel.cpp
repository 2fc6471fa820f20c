/*
 * Turns a change to a transaction into a trigger: an event header and a transaction model held
 * together, which can be written as JSON. The Construct overloads take either a target record or a
 * bare transaction id, note the call, and meet in Made. SerializeToJSON later asks the header and
 * the model for their trees and joins them under one root.
 */
#include "platform/host/SignoffEngine/TriggerModel.h"

#include "standin/control/Calls.h"
#include "standin/host/SignoffEngine/ApprovalTables.h"

using namespace standin;

TxnModel::TxnModel() = default;

TxnModel::TxnModel(LONG txnId) : m_txnId(txnId) {}

// A null target gives id 0 and an empty document number, and so does a target without a document
// as far as the number goes. Both are read once here, so later changes to the target do not reach
// them.
TxnModel::TxnModel(TargType* target)
    : m_target(target), m_txnId(target ? static_cast<LONG>(target->GetRecNum()) : 0),
      m_docNumber(target && target->GetDocument() ? target->GetDocument() : "")
{
}

TargType* TxnModel::GetTargDataPtr() const
{
    return m_target;
}

LONG TxnModel::GetTxnId() const
{
    return m_txnId;
}

std::string TxnModel::GetDocNum() const
{
    return m_docNumber;
}

void TxnModel::SetDocNum(std::string docNumber)
{
    m_docNumber = std::move(docNumber);
}

namespace {

const char* ChangeWord(EntityChangeType change)
{
    switch (change)
    {
    case EntityChangeType::Created:
        return "created";
    case EntityChangeType::Edited:
        return "edited";
    case EntityChangeType::Approved:
        return "approved";
    case EntityChangeType::Rejected:
        return "rejected";
    // Any change not named above is worded as deleted, so a new kind of change needs its own case.
    default:
        return "deleted";
    }
}

// The change travels twice: as a word in the header and as the enum value that SerializeToJSON
// hands to the model.
TriggerModel* Made(TxnModel* model, TViewType type, EntityChangeType change)
{
    return new TriggerModel(new EventHeaderModel("approval_MORVDT", approvals::EntityTypeOf(type), ChangeWord(change)),
                            model, type, change);
}

} // namespace

// The edit type is only recorded; it does not shape the trigger. BillModel serves purchase orders
// too, since the type alone decides the entity's name in the JSON.
TriggerModel* TriggerModel::Construct(TargType* target, TViewType type, TEditTypeType edit, EntityChangeType change)
{
    Record("TriggerModel::Construct", target ? target->GetRecNum() : 0, type, edit, change);
    return Made(new BillModel(target), type, change);
}

TriggerModel* TriggerModel::Construct(ULONG txnId, TViewType type, TEditTypeType edit, EntityChangeType change)
{
    Record("TriggerModel::Construct", txnId, type, edit, change);
    return Made(new BillModel(static_cast<LONG>(txnId)), type, change);
}

TriggerModel* TriggerModel::Construct(ULONG txnId, TViewType type, std::string docNumber, TEditTypeType edit,
                                      EntityChangeType change)
{
    Record("TriggerModel::Construct", txnId, type, docNumber, edit, change);
    auto* model = new BillModel(static_cast<LONG>(txnId));
    // With only an id there is no target to read the number from, so the caller's number is set
    // before the model is handed over.
    model->SetDocNum(std::move(docNumber));
    return Made(model, type, change);
}

// {"eventHeaders":{...},"entity":{"Bill" or "Purchaseorder":{...}}}
Util::Status TriggerModel::SerializeToJSON(char** json)
{
    *json = nullptr;
    if (Fails("TriggerModel::SerializeToJSON", m_model ? m_model->GetTxnId() : 0))
        return Util::Status::Failure("the trigger cannot be written");
    boost::property_tree::ptree tree;
    if (m_header)
        tree.add_child("eventHeaders", m_header->GetJsonTree());
    // The path is split at '/', so "entity/Bill" makes a Bill node inside an entity node. Types
    // other than Bill are written as Purchaseorder.
    if (m_model)
        tree.add_child(boost::property_tree::ptree::path_type(
                           std::string("entity/") + (m_type == TViewType::Bill ? "Bill" : "Purchaseorder"), '/'),
                       m_model->GetJsonTree(m_change));
    return approvals::WriteLocalJson(tree, json);
}
