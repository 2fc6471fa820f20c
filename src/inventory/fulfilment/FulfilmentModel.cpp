// The fulfilment worksheet's model is defined in its header; the host calls the bridge's copies of its templates,
// so they are made and exported here.

#include "platform/host/FeatureServicesLib/SOFulfillWksDM.h"

template class CBFunctor1<unsigned int>;
template class CBFunctor1<SOFW::BeginEndUpdateNotificationType>;

template class Util::OpsObject<SOFW::Item>;
template class Util::OpsObject<SOFW::SOLineItem>;
template class Util::OpsObject<SOFW::SalesOrder>;
template class Util::OpsObject<SOFW::SalesOrderList>;
template class Util::OpsObject<SOFW::Worksheet>;

template class SOFW::BusinessObjectBase<SOFW::Item, int>;
template class SOFW::BusinessObjectBase<SOFW::SOLineItem, ULONG>;
template class SOFW::BusinessObjectBase<SOFW::SalesOrder, ULONG>;

template class SOFW::ListBase<SOFW::SalesOrderList, SOFW::SalesOrder>;
template class SOFW::ListBase<SOFW::SOLineItemList, SOFW::SOLineItem>;
