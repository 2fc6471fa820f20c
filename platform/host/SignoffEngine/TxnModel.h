#pragma once

// The transaction part of an approval trigger. The approvals engine makes the models and reads them through the
// getters; the bridge's members (copying, destruction and the bill's tree) are defined here, so that both libraries
// have them without linking each other; the bridge exports them.

#include "platform/host/ListsLib/CName.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/SignoffEngine/ApprovalCodes.h"
#include "platform/host/TxnModelLib/TargType.h"
#include "platform/host/UserRegistryLib/UserManager.h"
#include "tessara/export.h"

#include <boost/property_tree/ptree.hpp>

#include <locale>
#include <sstream>
#include <string>

// How the models write the parts that the trigger texts share.
namespace ApprovalTree {

// Up to seventeen significant digits, trailing zeros dropped: -19.99 is "-19.989999999999998".
inline std::string AmountText(double amount)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(17);
    text << amount;
    return text.str();
}

inline boost::property_tree::ptree Reference(const CAbstractEdListElement& element)
{
    boost::property_tree::ptree reference;
    const char* name = element.GetName();
    reference.put("name", name ? name : "");
    reference.put("value", std::to_string(element.GetRecNum()));
    return reference;
}

// "VendorRef" for a vendor that is a valid element, then "VendorTypeRef" when its type is valid as well.
inline void AddVendor(boost::property_tree::ptree& entity, const CName& vendor)
{
    if (!vendor.IsValid())
        return;
    entity.add_child("VendorRef", Reference(vendor));
    if (const CVendorType type = vendor.GetVendType(); type.IsValid())
        entity.add_child("VendorTypeRef", Reference(type));
}

// Empty without a company.
inline std::string CompanyName()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? std::string(preferences->GetCompanyName().c_str()) : std::string();
}

} // namespace ApprovalTree

class TxnModel
{
public:
    // The engine's.
    TxnModel();
    explicit TxnModel(LONG txnId);
    explicit TxnModel(TargType* target);
    // Null when the model was made from an id.
    TargType* GetTargDataPtr() const;
    LONG GetTxnId() const;
    std::string GetDocNum() const;
    void SetDocNum(std::string docNumber);

    // The bridge's.
    TESSARA_API_INLINE TxnModel(const TxnModel& other)
        : m_target(other.m_target), m_txnId(other.m_txnId), m_docNumber(other.m_docNumber)
    {
    }
    TESSARA_API_INLINE TxnModel& operator=(const TxnModel& other)
    {
        if (this != &other)
        {
            m_target = other.m_target;
            m_txnId = other.m_txnId;
            m_docNumber = other.m_docNumber;
        }
        return *this;
    }

    // The entity's body in a trigger, for that change.
    virtual boost::property_tree::ptree GetJsonTree(EntityChangeType change) = 0;
    TESSARA_API_INLINE virtual ~TxnModel() {}

private:
    TargType* m_target = nullptr; // the host's
    LONG m_txnId = 0;
    std::string m_docNumber;
};

// A bill or a purchase order.
class BillModel : public TxnModel
{
public:
    TESSARA_API_INLINE BillModel() : TxnModel() {}
    TESSARA_API_INLINE explicit BillModel(LONG txnId) : TxnModel(txnId) {}
    TESSARA_API_INLINE explicit BillModel(TargType* target) : TxnModel(target) {}
    // Moving copies.
    TESSARA_API_INLINE BillModel(const BillModel& other) : TxnModel(other) {}
    TESSARA_API_INLINE BillModel(BillModel&& other) : TxnModel(other) {}
    TESSARA_API_INLINE BillModel& operator=(const BillModel& other)
    {
        TxnModel::operator=(other);
        return *this;
    }
    TESSARA_API_INLINE BillModel& operator=(BillModel&& other)
    {
        TxnModel::operator=(other);
        return *this;
    }
    TESSARA_API_INLINE ~BillModel() override {}

    // Who acted ("createdBy" for a new one; "approvedBy" and "approverName" for any other change), the company, and
    // the transaction: from its target when there is one, else from the id and document number.
    TESSARA_API_INLINE boost::property_tree::ptree GetJsonTree(EntityChangeType change) override
    {
        const LONG txnId = GetTxnId();
        const TargType* target = GetTargDataPtr();
        const CUser* user = GetCurrentUser();
        const std::string userName = user ? user->GetName() : "";
        const int userId = UM::UserManager::LookupUser(userName.c_str()).id;

        boost::property_tree::ptree tree;
        if (change == EntityChangeType::Created)
            tree.put("createdBy", std::to_string(userId));
        else
        {
            tree.put("approvedBy", std::to_string(userId));
            tree.put("approverName", userName);
        }
        tree.put("CompanyName", ApprovalTree::CompanyName());
        if (target)
        {
            tree.put("Id", std::to_string(target->GetRecNum()));
            tree.put("TotalAmt", ApprovalTree::AmountText(Bal2Double(BalNegate(target->GetAmount()))));
            const char* number = target->GetDocument();
            tree.put("DocNumber", std::string(number ? number : ""));
            ApprovalTree::AddVendor(tree, target->GetName());
        }
        else
        {
            if (const std::string number = GetDocNum(); !number.empty())
                tree.put("DocNumber", number);
            tree.put("Id", std::to_string(static_cast<ULONG>(txnId)));
        }
        return tree;
    }
};
