#include "src/trackers/moneybar/CustomerRecords.h"

void WriteCustomerRecord(CMorvXMLBuilder& xml, const CName& customer)
{
    xml.AddAggregate("AllCustomerName");
    xml.AddStringElement("MorvCustomerName", customer.GetName());
    xml.AddStringElement("MorvCustomerFullName", customer.GetQualifiedName());
    xml.AddStringElement("MorvCustomerSalutation", customer.GetSalutation());
    xml.AddStringElement("MorvCustomerFirstName", customer.GetFirst());
    xml.AddStringElement("MorvCustomerMiName", customer.GetMi());
    xml.AddStringElement("MorvCustomerLastName", customer.GetLast());
    xml.AddStringElement("EmailId", customer.GetEmail());
    xml.AddIntElement("RecNum", customer.GetRecNum());
    xml.AddIntElement("ParentID", customer.GetParent().GetRecNum());
    xml.AddIntElement("SubLevel", customer.GetSubLevel());
    xml.AddStringElement("PhoneNumber", customer.GetTel1());
    xml.EndAggregate("AllCustomerName");
}
