#pragma once

// The sales-order fulfilment worksheet's data model: the open sales orders, their lines and items, as the fulfilment
// windows pick, pack and ship them.
//
// Two libraries work on these objects, so every class keeps its fields in this order and at these widths:
// - the bridge defines the members written here, in the header, and exports them (TESSARA_API_INLINE);
// - the host, FeatureServicesLib, defines the rest: construction from the company, the worksheet and data source
//   singletons, the regeneration and the quantities it works out (in the stand-in, standin/host/FeatureServicesLib).
// Neither links the other for them.
//
// Fields in parentheses are read and written only by the host's members. Nothing here sends a notification itself:
// the host's members do, through the fan-out of BusinessObjectBase, which is silent while there is no worksheet or the
// worksheet is being initialised. Quantities are in the item's base unit, below zero for what goes out.

#include "platform/host/FormStylesLib/SalesOrderStyle.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ListsLib/CUnit.h"
#include "platform/host/ToolsLib/AdvisorSite.h"
#include "platform/host/ToolsLib/CBFunctor.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/Ops.h"
#include "platform/host/UtilitiesLib/OpsObject.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "tessara/export.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <cstdint>
#include <list>
#include <map>
#include <stdexcept>
#include <vector>

namespace SOFW {

// The host's codes.
enum BeginEndUpdateNotificationType : int
{
    kBeginUpdate = 0,
    kEndUpdate = 1,
};

enum RegenerateRequestType : int
{
    kRegenerateAll = 1,
};

class Worksheet;
class SalesOrder;
class TESSARA_API SalesOrderComparator;

namespace detail {

// Where the list's soft assertions say they come from.
inline Util::SourceContext ModelSource(int line, const char* function, const char* signature)
{
    return Util::SourceContext("SOFulfillWksDM", line, function, signature);
}

template <class Listener>
void Append(std::list<Listener>& listeners, const Listener& listener)
{
    if (listeners.size() >= listeners.max_size())
        throw std::length_error("list too long");
    listeners.push_back(listener);
}

// True while a worksheet exists and is not being initialised; defined after Worksheet.
bool Notifying();

} // namespace detail

using UpdateListener = CBFunctor1<BeginEndUpdateNotificationType>;
using PropertyListener = CBFunctor1<unsigned int>;

// The listeners of one business object or list, called in the order in which they were advised.
template <class T, class Id>
class TESSARA_API BusinessObjectBase
{
public:
    explicit BusinessObjectBase(const Id& id) : m_id(id) {}
    BusinessObjectBase(const BusinessObjectBase& other)
        : m_updateListeners(other.m_updateListeners), m_propertyListeners(other.m_propertyListeners), m_id(other.m_id)
    {
    }
    BusinessObjectBase& operator=(const BusinessObjectBase& other)
    {
        m_updateListeners = other.m_updateListeners;
        m_propertyListeners = other.m_propertyListeners;
        m_id = other.m_id;
        return *this;
    }
    // Copies as well.
    BusinessObjectBase& operator=(BusinessObjectBase&& other) { return *this = other; }
    ~BusinessObjectBase() = default;

    const Id& GetID() const { return m_id; }

    // The same listener may be advised more than once; unadvising removes every entry equal to it.
    virtual void AdviseBeginEndUpdate(const UpdateListener& listener) { detail::Append(m_updateListeners, listener); }
    virtual void UnadviseBeginEndUpdate(const UpdateListener& listener) { m_updateListeners.remove(listener); }
    virtual void AdvisePropertyChange(const PropertyListener& listener)
    {
        detail::Append(m_propertyListeners, listener);
    }
    virtual void UnadvisePropertyChange(const PropertyListener& listener) { m_propertyListeners.remove(listener); }

protected:
    void SendBeginEndUpdateNotification(BeginEndUpdateNotificationType type)
    {
        if (detail::Notifying())
            for (const UpdateListener& listener : m_updateListeners)
                listener(type);
    }
    void SendPropertyChangeNotification(unsigned int code)
    {
        if (detail::Notifying())
            for (const PropertyListener& listener : m_propertyListeners)
                listener(code);
    }

private:
    std::list<UpdateListener> m_updateListeners;
    std::list<PropertyListener> m_propertyListeners;
    Id m_id;
};

// Shared elements in the order in which they were added, with an index by id. A copy of a list shares both containers
// with its source until one of them is cleared or assigned; a list that was moved from has no containers left.
//
// Look-ups by id are logarithmic; IndexOf and the removal from the vector in DeleteElement are linear, so that callers
// walk the vector rather than call them for each element.
template <class List, class Element>
class TESSARA_API ListBase
{
public:
    using ElementPtr = boost::shared_ptr<Element>;
    using Elements = std::vector<ElementPtr>;
    using Index = std::map<ULONG, ElementPtr>;

    ListBase() : m_elements(new Elements), m_index(new Index) {}
    ListBase(const ListBase& other)
        : m_updateListeners(other.m_updateListeners), m_propertyListeners(other.m_propertyListeners),
          m_elements(other.m_elements), m_index(other.m_index)
    {
    }
    ListBase& operator=(const ListBase& other)
    {
        m_updateListeners = other.m_updateListeners;
        m_propertyListeners = other.m_propertyListeners;
        m_elements = other.m_elements;
        m_index = other.m_index;
        return *this;
    }
    ListBase& operator=(ListBase&& other)
    {
        m_updateListeners = other.m_updateListeners;
        m_propertyListeners = other.m_propertyListeners;
        m_elements = std::move(other.m_elements);
        m_index = std::move(other.m_index);
        other.m_elements.reset();
        other.m_index.reset();
        return *this;
    }
    ~ListBase() = default;

    virtual void AdviseBeginEndUpdate(const UpdateListener& listener) { detail::Append(m_updateListeners, listener); }
    virtual void UnadviseBeginEndUpdate(const UpdateListener& listener) { m_updateListeners.remove(listener); }
    virtual void AdvisePropertyChange(const PropertyListener& listener)
    {
        detail::Append(m_propertyListeners, listener);
    }
    virtual void UnadvisePropertyChange(const PropertyListener& listener) { m_propertyListeners.remove(listener); }

    // An empty element is refused, whatever the soft assertion answers. So is a second element with an id already
    // listed, unless the soft assertion lets it through, in which case the index points at the newer one.
    void AddElement(ElementPtr element)
    {
        auto& ops = Util::GetOps();
        if (!element)
        {
            ops.Verify(false, "pNewElement.get() != 0", detail::ModelSource(440, "AddElement", __PRETTY_FUNCTION__));
            return;
        }
        const ULONG id = element->GetID();
        if (m_index->count(id) && !ops.Verify(false, "!ElementExists(pNewElement->GetID())",
                                              detail::ModelSource(442, "AddElement", __PRETTY_FUNCTION__)))
            return;
        m_elements->push_back(element);
        (*m_index)[id] = element;
    }

    // The place that the element held, which now holds the next one; the end when nothing was removed, or the last.
    typename Elements::iterator DeleteElement(ULONG id)
    {
        auto result = m_elements->end();
        const auto indexed = m_index->find(id);
        const bool listed = indexed != m_index->end();
        if (listed || Util::GetOps().Verify(false, "ElementExists(id)",
                                            detail::ModelSource(461, "DeleteElement", __PRETTY_FUNCTION__)))
        {
            if (listed)
                m_index->erase(indexed);
            for (auto at = m_elements->begin(); at != m_elements->end(); ++at)
                if (*at && ULONG((*at)->GetID()) == id)
                {
                    result = m_elements->erase(at);
                    break;
                }
        }
        Util::Ops::AssertFunctor(Util::GetOps(), detail::ModelSource(485, "DeleteElement", __PRETTY_FUNCTION__),
                                 4)(m_elements->size() == m_index->size(), "Vector and map out of sync");
        return result;
    }

    bool ElementExists(ULONG id) const { return m_index->count(id) != 0; }

    ElementPtr GetElement(ULONG id) const
    {
        const auto found = m_index->find(id);
        return found == m_index->end() ? ElementPtr() : found->second;
    }

    ElementPtr GetElementAt(std::size_t index) const
    {
        if (!Util::GetOps().Verify(index < GetCount(), "index < GetCount()",
                                   detail::ModelSource(425, "GetElementAt", __PRETTY_FUNCTION__)))
            return ElementPtr();
        return (*m_elements)[index];
    }

    // -1 when no element has the id.
    int IndexOf(ULONG id) const
    {
        for (std::size_t at = 0; at < m_elements->size(); ++at)
            if ((*m_elements)[at] && ULONG((*m_elements)[at]->GetID()) == id)
                return static_cast<int>(at);
        return -1;
    }

    std::uint64_t GetCount() const { return m_elements->size(); }
    typename Elements::iterator GetBegin() const { return m_elements->begin(); }
    typename Elements::iterator GetEnd() const { return m_elements->end(); }
    void GetElements(typename Elements::const_iterator& begin, typename Elements::const_iterator& end) const
    {
        begin = m_elements->begin();
        end = m_elements->end();
    }

    // Detaches this list from the containers that it shared; the listeners stay.
    void Clear()
    {
        m_elements.reset(new Elements);
        m_index.reset(new Index);
    }

private:
    std::list<UpdateListener> m_updateListeners;
    std::list<PropertyListener> m_propertyListeners;
    boost::shared_ptr<Elements> m_elements;
    boost::shared_ptr<Index> m_index;
};

// An inventory item as the worksheet sees it.
class TESSARA_API Item : public BusinessObjectBase<Item, int>, public Util::OpsObject<Item>
{
public:
    static constexpr const char* kOpsClassName = "class SOFW::Item";

    // The host's: the item as the company holds it now.
    explicit Item(const CItem& item);
    TESSARA_API_INLINE Item(const Item& other)
        : BusinessObjectBase(other), OpsObject(other), m_item(other.m_item), m_name(other.m_name),
          m_availableQty(other.m_availableQty), m_allocatedQty(other.m_allocatedQty)
    {
    }
    // Copies.
    TESSARA_API_INLINE Item(Item&& other) : Item(static_cast<const Item&>(other)) {}
    TESSARA_API_INLINE Item& operator=(const Item& other)
    {
        BusinessObjectBase::operator=(other);
        OpsObject::operator=(other);
        m_item = other.m_item;
        m_name = other.m_name;
        m_availableQty = other.m_availableQty;
        m_allocatedQty = other.m_allocatedQty;
        return *this;
    }
    TESSARA_API_INLINE Item& operator=(Item&& other) { return *this = static_cast<const Item&>(other); }
    TESSARA_API_INLINE ~Item() override {}

    TESSARA_API_INLINE const CItem& GetCItem() const { return m_item; }
    TESSARA_API_INLINE BalType GetAllocatedQty() { return m_allocatedQty; }
    // What is available and not allocated; below zero when more is allocated than is available.
    TESSARA_API_INLINE BalType GetUsableQty() { return BalSubtract(GetAvailableQty(), m_allocatedQty); }

    // The host's: on hand in every site.
    BalType GetAvailableQty();

private:
    friend class DataSource;

    CItem m_item;
    Util::TString m_name;
    BalType m_availableQty;
    BalType m_allocatedQty; // what the open sales orders ask for
};

// One line of a sales order.
class TESSARA_API SOLineItem : public BusinessObjectBase<SOLineItem, ULONG>,
                               public Util::OpsObject<SOLineItem>,
                               public CBFunctor1<BeginEndUpdateNotificationType>,
                               public CBFunctor1<unsigned int>
{
public:
    static constexpr const char* kOpsClassName = "class SOFW::SOLineItem";

    // The host's.
    SOLineItem(ULONG id, const boost::weak_ptr<SalesOrder>& owner, const boost::shared_ptr<Item>& item);
    ~SOLineItem() override;

    TESSARA_API_INLINE SOLineItem(const SOLineItem& other)
        : BusinessObjectBase(other),
          OpsObject(other), CBFunctor1<BeginEndUpdateNotificationType>(other), CBFunctor1<unsigned int>(other),
          m_owner(other.m_owner), m_item(other.m_item), m_description(other.m_description),
          m_orderedQty(other.m_orderedQty), m_openQty(other.m_openQty), m_toFulfillQty(other.m_toFulfillQty),
          m_invoicedQty(other.m_invoicedQty), m_openAmt(other.m_openAmt), m_unit(other.m_unit),
          m_siteRecNum(other.m_siteRecNum), m_binRecNum(other.m_binRecNum), m_lineNumber(other.m_lineNumber),
          m_checked(other.m_checked)
    {
    }
    TESSARA_API_INLINE SOLineItem& operator=(const SOLineItem& other)
    {
        BusinessObjectBase::operator=(other);
        OpsObject::operator=(other);
        CBFunctor1<BeginEndUpdateNotificationType>::operator=(other);
        CBFunctor1<unsigned int>::operator=(other);
        m_owner = other.m_owner;
        m_item = other.m_item;
        m_description = other.m_description;
        m_orderedQty = other.m_orderedQty;
        m_openQty = other.m_openQty;
        m_toFulfillQty = other.m_toFulfillQty;
        m_invoicedQty = other.m_invoicedQty;
        m_openAmt = other.m_openAmt;
        m_unit = other.m_unit;
        m_siteRecNum = other.m_siteRecNum;
        m_binRecNum = other.m_binRecNum;
        m_lineNumber = other.m_lineNumber;
        m_checked = other.m_checked;
        return *this;
    }

    using BusinessObjectBase::GetID;

    // May be empty: a line without an item.
    TESSARA_API_INLINE boost::shared_ptr<Item> GetItem() { return m_item; }
    TESSARA_API_INLINE Util::TString GetDescription() { return m_description; }
    TESSARA_API_INLINE BalType GetToFulfillQty() { return m_toFulfillQty; }
    TESSARA_API_INLINE const CUnit& GetCUnit() const { return m_unit; }
    TESSARA_API_INLINE bool GetIsChecked() { return m_checked; }
    // Tells nobody.
    TESSARA_API_INLINE void SetChecked(bool checked) { m_checked = checked; }

    // The host's.
    BalType GetOrderedQty();
    BalType GetOpenQty();
    BalType GetInvoicedQty();
    BalType GetOpenAmt();
    int GetSOItemSiteRecnum();
    int GetSOItemBinRecnum();
    void GetItemName(Util::TString& name);
    void GetUnitName(Util::TString& name);
    // Tells the line's property listeners.
    void SetToFulfillQty(const BalType& quantity);

private:
    friend class DataSource;

    boost::weak_ptr<SalesOrder> m_owner;
    boost::shared_ptr<Item> m_item;
    Util::TString m_description;
    BalType m_orderedQty;
    BalType m_openQty;
    BalType m_toFulfillQty;
    BalType m_invoicedQty;
    BalType m_openAmt;
    CUnit m_unit;
    std::int32_t m_siteRecNum = 0;
    std::int32_t m_binRecNum = 0;
    std::int32_t m_lineNumber = 0;
    bool m_checked = false;
};

// An order's lines, kept as the sales-order list keeps its orders.
class TESSARA_API SOLineItemList final : public ListBase<SOLineItemList, SOLineItem>
{
};

// One open sales order.
class TESSARA_API SalesOrder : public BusinessObjectBase<SalesOrder, ULONG>,
                               public Util::OpsObject<SalesOrder>,
                               public CBFunctor1<BeginEndUpdateNotificationType>,
                               public CBFunctor1<unsigned int>
{
public:
    static constexpr const char* kOpsClassName = "class SOFW::SalesOrder";

    // The host's.
    SalesOrder(ULONG recNum, const CName& customer);
    ~SalesOrder() override;

    TESSARA_API_INLINE SalesOrder(const SalesOrder& other)
        : BusinessObjectBase(other),
          OpsObject(other), CBFunctor1<BeginEndUpdateNotificationType>(other), CBFunctor1<unsigned int>(other),
          m_customer(other.m_customer), m_customerJobName(other.m_customerJobName), m_lines(other.m_lines),
          m_fulfillableStatus(other.m_fulfillableStatus), m_invoicedStatus(other.m_invoicedStatus),
          m_checked(other.m_checked), m_soNumber(other.m_soNumber), m_backordered(other.m_backordered),
          m_orderDate(other.m_orderDate), m_shipDate(other.m_shipDate), m_dueDate(other.m_dueDate),
          m_openAmt(other.m_openAmt), m_totalAmt(other.m_totalAmt), m_fulfillableAmt(other.m_fulfillableAmt),
          m_figures(other.m_figures), m_shipToAddress(other.m_shipToAddress),
          m_shortShipToAddress(other.m_shortShipToAddress)
    {
    }
    TESSARA_API_INLINE SalesOrder& operator=(const SalesOrder& other)
    {
        BusinessObjectBase::operator=(other);
        OpsObject::operator=(other);
        CBFunctor1<BeginEndUpdateNotificationType>::operator=(other);
        CBFunctor1<unsigned int>::operator=(other);
        m_customer = other.m_customer;
        m_customerJobName = other.m_customerJobName;
        m_lines = other.m_lines;
        m_fulfillableStatus = other.m_fulfillableStatus;
        m_invoicedStatus = other.m_invoicedStatus;
        m_checked = other.m_checked;
        m_soNumber = other.m_soNumber;
        m_backordered = other.m_backordered;
        m_orderDate = other.m_orderDate;
        m_shipDate = other.m_shipDate;
        m_dueDate = other.m_dueDate;
        m_openAmt = other.m_openAmt;
        m_totalAmt = other.m_totalAmt;
        m_fulfillableAmt = other.m_fulfillableAmt;
        if (&other != this)
        {
            m_figures.clear();
            m_figures.insert(other.m_figures.begin(), other.m_figures.end());
        }
        m_shipToAddress = other.m_shipToAddress;
        m_shortShipToAddress = other.m_shortShipToAddress;
        return *this;
    }

    using BusinessObjectBase::GetID;

    TESSARA_API_INLINE const CName& GetCName() const { return m_customer; }
    TESSARA_API_INLINE Util::TString GetSONumber() { return m_soNumber; }
    TESSARA_API_INLINE Util::TString GetShipToAddress() { return m_shipToAddress; }
    TESSARA_API_INLINE Util::TString GetShortShipToAddress() { return m_shortShipToAddress; }
    TESSARA_API_INLINE DateType32 GetOrderDate() { return m_orderDate; }
    TESSARA_API_INLINE DateType32 GetShipDate() { return m_shipDate; }
    TESSARA_API_INLINE DateType32 GetDueDate() { return m_dueDate; }
    TESSARA_API_INLINE bool IsChecked() const { return m_checked; }
    TESSARA_API_INLINE bool IsBackordered() const { return m_backordered; }
    // Tells nobody.
    TESSARA_API_INLINE void SetShortShiptoAddress(Util::TString address) { m_shortShipToAddress = address; }

    // The host's.
    Util::TString GetCustomerJobName();
    int GetFulfillableStatus();
    Util::TString GetFulfillableStatusStr();
    int GetInvoicedStatus();
    BalType GetOpenAmt(); // below zero for what the customer owes
    // May be empty.
    boost::shared_ptr<SOLineItemList> GetSOLineItemList();
    // Tells the order's property listeners.
    void SetChecked(bool checked);

private:
    friend class DataSource;

    CName m_customer;
    Util::TString m_customerJobName;
    boost::shared_ptr<SOLineItemList> m_lines;
    std::int32_t m_fulfillableStatus = 0;
    std::int32_t m_invoicedStatus = 0;
    bool m_checked = false;
    Util::TString m_soNumber;
    bool m_backordered = false;
    DateType32 m_orderDate;
    DateType32 m_shipDate;
    DateType32 m_dueDate;
    BalType m_openAmt;
    BalType m_totalAmt;
    BalType m_fulfillableAmt;
    std::map<std::int32_t, double> m_figures;
    Util::TString m_shipToAddress;
    Util::TString m_shortShipToAddress;
};

// The worksheet's orders.
class TESSARA_API SalesOrderList : public ListBase<SalesOrderList, SalesOrder>,
                                   public Util::OpsObject<SalesOrderList>,
                                   public CBFunctor1<BeginEndUpdateNotificationType>,
                                   public CBFunctor1<unsigned int>
{
public:
    static constexpr const char* kOpsClassName = "class SOFW::SalesOrderList";

    // The host's.
    SalesOrderList();
    ~SalesOrderList() override;

    TESSARA_API_INLINE SalesOrderList(const SalesOrderList& other)
        : ListBase(other),
          OpsObject(other), CBFunctor1<BeginEndUpdateNotificationType>(other), CBFunctor1<unsigned int>(other)
    {
    }
    TESSARA_API_INLINE SalesOrderList& operator=(const SalesOrderList& other)
    {
        ListBase::operator=(other);
        OpsObject::operator=(other);
        CBFunctor1<BeginEndUpdateNotificationType>::operator=(other);
        CBFunctor1<unsigned int>::operator=(other);
        return *this;
    }
};

// The process-wide worksheet.
class TESSARA_API Worksheet : public Util::OpsObject<Worksheet>,
                              public CBFunctor1<BeginEndUpdateNotificationType>,
                              public CBFunctor1<unsigned int>
{
public:
    static constexpr const char* kOpsClassName = "class SOFW::Worksheet";

    // The host's. Instance makes the worksheet when there is none; HasInstance only asks.
    static Worksheet& Instance();
    static bool HasInstance();
    static void DeleteInstance();
    ~Worksheet() override;
    virtual void BeginUpdate();
    virtual void EndUpdate();
    virtual void AdviseDataChange(const CBFunctor0& listener);
    virtual void UnadviseDataChange(const CBFunctor0& listener);
    // Empty until the data source has regenerated the worksheet.
    boost::shared_ptr<SalesOrderList> GetSalesOrderList();

    TESSARA_API_INLINE Worksheet& operator=(const Worksheet& other)
    {
        OpsObject::operator=(other);
        CBFunctor1<BeginEndUpdateNotificationType>::operator=(other);
        CBFunctor1<unsigned int>::operator=(other);
        m_flag1 = other.m_flag1;
        m_flag2 = other.m_flag2;
        m_number1 = other.m_number1;
        m_inRecalculation = other.m_inRecalculation;
        m_toFulfillRecalcRequired = other.m_toFulfillRecalcRequired;
        m_inInitialization = other.m_inInitialization;
        m_number2 = other.m_number2;
        m_orders = other.m_orders;
        m_shared = other.m_shared;
        m_comparator = other.m_comparator;
        m_advisors = other.m_advisors;
        return *this;
    }

    TESSARA_API_INLINE boost::shared_ptr<SalesOrderComparator> GetSalesOrderComparator() { return m_comparator; }
    TESSARA_API_INLINE bool IsInInitializationState() const { return m_inInitialization; }
    TESSARA_API_INLINE void SetInInitializationState(bool state) { m_inInitialization = state; }

private:
    friend class DataSource;

    // The host's.
    Worksheet();
    // A new, empty worksheet: nothing of the source is taken.
    TESSARA_API_INLINE Worksheet(const Worksheet&)
        : OpsObject(), CBFunctor1<BeginEndUpdateNotificationType>(), CBFunctor1<unsigned int>(), m_advisors()
    {
    }

    TESSARA_API_INLINE bool IsInRecalculationState() const { return m_inRecalculation; }
    TESSARA_API_INLINE void SetInRecalculationState(bool state) { m_inRecalculation = state; }
    TESSARA_API_INLINE bool IsToFulfillRecalcRequired() const { return m_toFulfillRecalcRequired; }
    TESSARA_API_INLINE void SetToFulfillRecalcRequired(bool state) { m_toFulfillRecalcRequired = state; }

    bool m_flag1 = false;
    bool m_flag2 = false;
    std::int32_t m_number1 = 0;
    bool m_inRecalculation = false;
    bool m_toFulfillRecalcRequired = false;
    bool m_inInitialization = false;
    std::int32_t m_number2 = 0;
    boost::shared_ptr<SalesOrderList> m_orders;
    boost::shared_ptr<void> m_shared;
    boost::shared_ptr<SalesOrderComparator> m_comparator;
    CSimpleAdvisorSite m_advisors;
};

// What the worksheet is built from: the company's stored sales orders, read afresh at each regeneration.
class TESSARA_API DataSource
{
public:
    // The host's. Instance makes the data source when there is none; null when it cannot.
    static DataSource* Instance();
    static void Destroy();
    // Builds the worksheet's order list anew from the stored orders. `includeInvoicedAndClosed` keeps orders that
    // are invoiced or closed; `scope` is the window's, -1 for every order. 0 on success.
    int Regenerate(RegenerateRequestType request, bool includeInvoicedAndClosed, int scope);

    TESSARA_API_INLINE bool IncludeInvoicedAndClsd() { return m_includeInvoicedAndClosed; }

private:
    bool m_includeInvoicedAndClosed = false;
};

// What the fulfilment windows ask to print: for each sales order, by record number, the quantity to fulfil of each
// of its lines, by line id. An order may be listed more than once.
using LineQuantities = std::map<LONG, double>;
using OrderLineQuantities = std::multimap<LONG, LineQuantities>;

// The worksheet's print template: a sales-order template and two numbers of the host's.
class TESSARA_API SOFulfillWksStyle : public SalesOrderStyle
{
public:
    using SalesOrderStyle::SalesOrderStyle;

    // The host's. Prints the listed orders that the worksheet holds, with their lines' quantities, as pick lists,
    // packing slips or both, as the template usage says. The host's batch-print status: 0 when nothing was printed.
    static int PrintSalesOrders(Worksheet& worksheet, int templateUsage, OrderLineQuantities quantities, bool flag);

    TESSARA_API_INLINE SOFulfillWksStyle& operator=(SOFulfillWksStyle& other)
    {
        SalesOrderStyle::operator=(other);
        m_first = other.m_first;
        m_second = other.m_second;
        return *this;
    }

    std::int64_t m_first = 0;
    std::int64_t m_second = 0;
};

inline bool detail::Notifying()
{
    return Worksheet::HasInstance() && !Worksheet::Instance().IsInInitializationState();
}

} // namespace SOFW
