#pragma once

// An approval trigger: which workflow, what happened to which kind of entity, and the transaction. The approvals
// engine makes triggers and writes them as JSON; the bridge's members (the header, and the trigger's construction,
// setters and destruction) are defined here, so that both libraries have them without linking each other; the bridge
// exports them.

#include "platform/host/SignoffEngine/TxnModel.h"
#include "platform/host/TxnModelLib/EditType.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "tessara/export.h"

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <utility>

class EventHeaderModel
{
public:
    TESSARA_API_INLINE EventHeaderModel() {}
    TESSARA_API_INLINE EventHeaderModel(std::string workflow, std::string entityType, std::string entityChangeType)
        : m_workflow(std::move(workflow)), m_entityType(std::move(entityType)),
          m_entityChangeType(std::move(entityChangeType))
    {
    }
    TESSARA_API_INLINE EventHeaderModel(const EventHeaderModel& other)
        : m_workflow(other.m_workflow), m_entityType(other.m_entityType), m_entityChangeType(other.m_entityChangeType)
    {
    }
    TESSARA_API_INLINE EventHeaderModel(EventHeaderModel&& other)
        : m_workflow(std::move(other.m_workflow)), m_entityType(std::move(other.m_entityType)),
          m_entityChangeType(std::move(other.m_entityChangeType))
    {
    }
    TESSARA_API_INLINE EventHeaderModel& operator=(const EventHeaderModel& other)
    {
        m_workflow = other.m_workflow;
        m_entityType = other.m_entityType;
        m_entityChangeType = other.m_entityChangeType;
        return *this;
    }
    TESSARA_API_INLINE EventHeaderModel& operator=(EventHeaderModel&& other)
    {
        m_workflow = std::move(other.m_workflow);
        m_entityType = std::move(other.m_entityType);
        m_entityChangeType = std::move(other.m_entityChangeType);
        return *this;
    }
    TESSARA_API_INLINE ~EventHeaderModel() {}

    TESSARA_API_INLINE std::string GetWorkflow() const { return m_workflow; }
    TESSARA_API_INLINE std::string GetEntityType() const { return m_entityType; }
    TESSARA_API_INLINE std::string GetEntityChangeType() const { return m_entityChangeType; }

    TESSARA_API_INLINE boost::property_tree::ptree GetJsonTree() const
    {
        boost::property_tree::ptree tree;
        tree.put("workflow", m_workflow);
        tree.put("entityType", m_entityType);
        tree.put("entityChangeType", m_entityChangeType);
        return tree;
    }

private:
    std::string m_workflow;
    std::string m_entityType;
    std::string m_entityChangeType;
};

// Owns its header and its transaction model.
class TriggerModel
{
public:
    TESSARA_API_INLINE TriggerModel(EventHeaderModel* header, TxnModel* model, TViewType type, EntityChangeType change)
        : m_header(header), m_model(model), m_type(type), m_change(change)
    {
    }
    TriggerModel(const TriggerModel&) = delete;
    TriggerModel& operator=(const TriggerModel&) = delete;
    TESSARA_API_INLINE ~TriggerModel()
    {
        delete m_header;
        m_header = nullptr;
        delete m_model;
        m_model = nullptr;
    }

    TESSARA_API_INLINE TxnModel* GetTxnModel() { return m_model; }
    TESSARA_API_INLINE void SetEntityChangeTypeType(EntityChangeType change) { m_change = change; }
    // The header replaced stays the caller's to delete.
    TESSARA_API_INLINE void SetEventHeader(EventHeaderModel* header) { m_header = header; }

    // The engine's. Each gives a new trigger that the caller deletes; the target stays the caller's and must outlive
    // the trigger.
    static TriggerModel* Construct(TargType* target, TViewType type, TEditTypeType edit, EntityChangeType change);
    static TriggerModel* Construct(ULONG txnId, TViewType type, TEditTypeType edit, EntityChangeType change);
    static TriggerModel* Construct(ULONG txnId, TViewType type, std::string docNumber, TEditTypeType edit,
                                   EntityChangeType change);
    // On success `json` is a LocalAlloc block that the caller frees with LocalFree; on failure it is null.
    Util::Status SerializeToJSON(char** json);

private:
    EventHeaderModel* m_header;
    TxnModel* m_model;
    TViewType m_type;
    EntityChangeType m_change;
};
