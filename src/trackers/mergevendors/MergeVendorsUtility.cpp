#include "src/trackers/mergevendors/MergeVendorsUtility.h"

#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"
#include "src/trackers/loaders/RowXml.h"

Util::TString MergeVendorsUtility::BuildAddressText(CName vendor)
{
    Util::TString text;
    for (int line = 0; line < CName::kAddressLines; ++line)
    {
        text += vendor.GetAddr(line);
        if (line + 1 < CName::kAddressLines)
            text += "\n";
    }
    return text;
}

Util::TString VendorTypePath(const CName& vendor)
{
    return VendorTypePathOf(vendor.GetVendType());
}

Util::TString VendorTypePathOf(const CVendorType& type)
{
    const Util::TString own = type.IsValid() ? type.GetName() : "";
    Util::TString gathered;
    for (CVendorType parent = type.GetParent(); parent.IsValid(); parent = parent.GetParent())
    {
        Util::TString before;
        before.Format("%s%s%s", parent.GetName(), ":", gathered);
        gathered = before;
    }
    Util::TString path;
    path.Format("%s%s", gathered, own);
    return path;
}

Util::TString& MergeVendorsUtility::MergeVendorFetchAllVendorTypes(Util::TString& output)
{
    CMorvXMLBuilder xml;
    xml.AddAggregate("AllVendorTypes");
    EdListViewIter types(EdListTypeToList(EdListTypeType::VendorTypes), kWholeList, HideType::ShowAll);
    CVendorType type(FeatureType::Read);
    for (types.First(type); type.IsValid(); types.Next(type))
    {
        xml.AddStringElement("VendorType", std::string_view(VendorTypePathOf(type)));
        xml.AddStringElement("HiddenVendorType", TrueOrFalse(type.GetIsHidden()));
    }
    xml.EndAggregate("AllVendorTypes");
    output = BufferText(xml);
    return output;
}
