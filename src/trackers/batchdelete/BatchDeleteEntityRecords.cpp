#include "src/trackers/batchdelete/BatchDeleteEntityRecords.h"

#include "src/trackers/common/NameRecords.h"
#include "src/trackers/loaders/RowXml.h"

namespace {

// What the window calls each kind of name: a customer, one of its jobs, a vendor, an employee or any other.
LONG NameTypeCode(const CName& name)
{
    switch (name.GetType())
    {
    case NameType::Customer:
        return name.GetSubLevel() == 0 ? 1 : 2;
    case NameType::Vendor:
        return 3;
    case NameType::Employee:
        return 4;
    default:
        return 5;
    }
}

template <const char* (CName::*Getter)() const>
constexpr RowElement<CName> NameText(const char* element)
{
    return {element, [](CMorvXMLBuilder& xml, const char* name, const CName& entity) {
                xml.AddStringElement(name, (entity.*Getter)());
            }};
}

constexpr RowElement<CName> kEntityElements[] = {
    {"MorvNameType", [](CMorvXMLBuilder& xml, const char* name,
                        const CName& entity) { xml.AddIntElement(name, NameTypeCode(entity)); }},
    {"MorvName", [](CMorvXMLBuilder& xml, const char* name,
                    const CName& entity) { xml.AddStringElement(name, entity.GetName(nullptr, NameModType::Plain)); }},
    {"MorvFullName", [](CMorvXMLBuilder& xml, const char* name,
                        const CName& entity) { xml.AddStringElement(name, entity.GetQualifiedName()); }},
    NameText<&CName::GetSalutation>("MorvSalutation"),
    NameText<&CName::GetFirst>("MorvFirstName"),
    NameText<&CName::GetMi>("MorvMiName"),
    NameText<&CName::GetLast>("MorvLastName"),
    NameText<&CName::GetEmail>("EmailId"),
    {"RecNum",
     [](CMorvXMLBuilder& xml, const char* name, const CName& entity) { xml.AddIntElement(name, entity.GetRecNum()); }},
    {"ParentID", [](CMorvXMLBuilder& xml, const char* name,
                    const CName& entity) { xml.AddIntElement(name, entity.GetParent().GetRecNum()); }},
    {"SubLevel", [](CMorvXMLBuilder& xml, const char* name,
                    const CName& entity) { xml.AddIntElement(name, entity.GetSubLevel()); }},
    NameText<&CName::GetTel1>("PhoneNumber"),
};

} // namespace

void WriteEntityRecord(CMorvXMLBuilder& xml, const CName& name)
{
    WriteRow<CName>(xml, "AllEntityName", kEntityElements, name);
}

Util::TString BuildAllEntitiesXml()
{
    return NameListXml("AllEntityData", kWholeList, WriteEntityRecord);
}
