#include "src/trackers/moneybar/CustomerRecords.h"

void WriteNameRecord(CMorvXMLBuilder& xml, const CName& name, const NameRecordElements& elements)
{
    xml.AddAggregate(elements.aggregate);
    xml.AddStringElement(elements.name, name.GetName());
    xml.AddStringElement(elements.fullName, name.GetQualifiedName());
    xml.AddStringElement(elements.salutation, name.GetSalutation());
    xml.AddStringElement(elements.first, name.GetFirst());
    xml.AddStringElement(elements.middle, name.GetMi());
    xml.AddStringElement(elements.last, name.GetLast());
    xml.AddStringElement("EmailId", name.GetEmail());
    xml.AddIntElement("RecNum", name.GetRecNum());
    xml.AddIntElement("ParentID", name.GetParent().GetRecNum());
    xml.AddIntElement("SubLevel", name.GetSubLevel());
    xml.AddStringElement("PhoneNumber", name.GetTel1());
    xml.EndAggregate(elements.aggregate);
}
