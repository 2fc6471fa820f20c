#include "platform/host/EditListLib/Instances.h"

#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/ListsLib/CCPayItem.h"
#include "platform/host/ListsLib/CClass.h"
#include "platform/host/ListsLib/CCustType.h"
#include "platform/host/ListsLib/CCustomStyle.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CMemRpt.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ListsLib/CPaySchedule.h"
#include "platform/host/ListsLib/CSalesRep.h"
#include "platform/host/ListsLib/CSalesTaxCode.h"
#include "platform/host/ListsLib/CSite.h"
#include "platform/host/ListsLib/CToDo.h"
#include "platform/host/ListsLib/CVehicle.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/ListStore.h"

namespace {

constexpr std::string_view kLentElements = "lent list element";

template <class Element, class... Others>
std::unique_ptr<CAbstractEdListElement> MakeOneOf(EdListTypeType list, int recNum, FeatureType feature)
{
    if (list == Element::kList)
        return std::make_unique<Element>(recNum, feature);
    if constexpr (sizeof...(Others) > 0)
        return MakeOneOf<Others...>(list, recNum, feature);
    else
        return std::make_unique<CAbstractEdListElement>(list, recNum, feature);
}

CAbstractEdListElement* Instantiate(std::string_view call, EdListTag* list, int recNum, FeatureType feature)
{
    if (standin::Fails(call, list->type, recNum, feature))
        return nullptr;
    return standin::MakeElement(list->type, recNum, feature).release();
}

} // namespace

std::unique_ptr<CAbstractEdListElement> standin::MakeElement(EdListTypeType list, int recNum, FeatureType feature)
{
    return MakeOneOf<CName, CAccnt, CItem, CCPayItem, CToDo, CVendorType, CSite, CVehicle, CMemRpt, CCustomStyle,
                     CTerms, CCurrency, CCustType, CSalesRep, CSalesTaxCode, CClass, CPaySchedule>(list, recNum,
                                                                                                   feature);
}

void EdListLendTheCElement(EdListTag* list, CAbstractEdListElement** element, int recNum)
{
    *element = Instantiate("EdListLendTheCElement", list, recNum, FeatureType::Read);
    if (*element)
        standin::AccountOf(kLentElements).Lend();
}

void EdListReturnTheCElement(CAbstractEdListElement* element)
{
    standin::Note("EdListReturnTheCElement");
    standin::AccountOf(kLentElements).TakeBack();
    delete element;
}

CAbstractEdListElement* EdListInstantiateClass(EdListTag* list, int recNum, FeatureType feature)
{
    return Instantiate("EdListInstantiateClass", list, recNum, feature);
}

CAbstractEdListElement* EdListInstantiateEditClass(EdListTag* list, int recNum)
{
    return Instantiate("EdListInstantiateEditClass", list, recNum, FeatureType::Edit);
}
