/*
 * Writes names from the company's list as XML and decides whether the user may see a name. The
 * list walk leaves each record's form to the function it is given, so one walk serves records with
 * different element names.
 */
#include "src/trackers/common/NameRecords.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/PermissionsEngine/DLPEngine.h"
#include "src/trackers/loaders/RowXml.h"

namespace {

constexpr int kNamesList = 2;

} // namespace

void WriteNameRecord(CMorvXMLBuilder& xml, const CName& name, const NameRecordElements& elements)
{
    xml.AddAggregate(elements.aggregate);
    xml.AddStringElement(elements.name, name.GetName());
    xml.AddStringElement(elements.fullName, name.GetQualifiedName());
    xml.AddStringElement(elements.salutation, name.GetSalutation());
    xml.AddStringElement(elements.first, name.GetFirst());
    xml.AddStringElement(elements.middle, name.GetMi());
    xml.AddStringElement(elements.last, name.GetLast());
    // From here to the phone number the element names are fixed, the same for customers and
    // vendors.
    xml.AddStringElement("EmailId", name.GetEmail());
    xml.AddIntElement("RecNum", name.GetRecNum());
    xml.AddIntElement("ParentID", name.GetParent().GetRecNum());
    xml.AddIntElement("SubLevel", name.GetSubLevel());
    xml.AddStringElement("PhoneNumber", name.GetTel1());
    xml.EndAggregate(elements.aggregate);
}

Util::TString NameListXml(const char* aggregate, EdListView view, void (*write)(CMorvXMLBuilder&, const CName&))
{
    if (MultiUserMode())
        EdListRefreshAllLists(TimeStampType::Lists);
    CMorvXMLBuilder xml;
    xml.AddAggregate(aggregate);
    EdListViewIter names(EdListTypeToList(EdListTypeType::Names), view, HideType::ShowAll);
    CName name(FeatureType::Read);
    // The walk ends when the iterator leaves `name` invalid. One object is reused for each name,
    // so `write` must not keep a reference to it.
    for (names.First(name); name.IsValid(); names.Next(name))
        write(xml, name);
    xml.EndAggregate(aggregate);
    return BufferText(xml);
}

bool MaySeeName(const CName& name, int recordType)
{
    if (!DLPEngine::ISDLPApplicableForType(kNamesList, recordType, nullptr))
        return true;
    // Here the rules do apply, so a missing engine hides the name.
    const DLPEngine* engine = DLPEngine::getInstance();
    return engine && engine->IsAccessAllowed(kNamesList, name.GetRecNum(), 1);
}
