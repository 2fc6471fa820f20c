/*
 * Builds the XML and texts that the merge-vendors window shows: vendor details, type paths,
 * balances and the transaction facts of picked vendors. The free functions make the shared pieces,
 * and the class members add guarding and logging around them. BuildVendorXML and
 * WriteSelectedVendor write into a builder whose outer aggregate the caller opens and closes; the
 * functions that return text own their builder.
 */
#include "src/trackers/mergevendors/MergeVendorsUtility.h"

#include "platform/host/EditListLib/ViewIter.h"
#include "platform/interop/MergeVendors.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/trackers/common/RowTexts.h"
#include "src/trackers/loaders/RowXml.h"
#include "src/trackers/mergevendors/MergeVendorsDataLoader.h"

Util::TString MergeVendorsUtility::BuildAddressText(CName vendor)
{
    Util::TString text;
    for (int line = 0; line < CName::kAddressLines; ++line)
    {
        text += vendor.GetAddr(line);
        // Separates the lines without ending the last one: with five lines "a", "b" and three
        // empty ones, the text is "a", a feed, "b" and three feeds.
        if (line + 1 < CName::kAddressLines)
            text += "\n";
    }
    return text;
}

void MergeVendorsUtility::BuildVendorXML(CMorvXMLBuilder& xml, CName vendor, bool omitShipAndCheck)
{
    Guarded([] { LogError("MERGEVENDORS: MergeVendorMgr::BuildVendorXML - problem building xml for vendor"); },
            [&] {
                xml.AddAggregate("AllName");
                xml.AddStringElement("Name", vendor.GetName());
                xml.AddStringElement("Balance", std::string_view(VendorBalanceText(vendor)));
                xml.AddStringElement("CompanyName", vendor.GetCompanyName());
                xml.AddStringElement("MainPhone", vendor.GetTel1());
                xml.AddIntElement("RecNum", vendor.GetRecNum());
                xml.AddStringElement("TaxID", vendor.GetTaxID());
                xml.AddStringElement("AccountNo", vendor.GetNoteOrAccNum());
                xml.AddStringElement("BillingAddress", std::string_view(BuildAddressText(vendor)));
                xml.AddStringElement("IsHidden", TrueOrFalse(vendor.GetIsHidden()));
                xml.AddStringElement("EmailID", vendor.GetEmail());
                xml.AddStringElement("SelectedVendorType", std::string_view(VendorTypePath(vendor)));
                // When omitted, both elements are still written, but empty, so the set and order
                // of elements stay the same.
                xml.AddStringElement("ShippingAddress", omitShipAndCheck ? "" : vendor.GetShippingAddress());
                xml.AddStringElement("NameOnCheck", omitShipAndCheck ? "" : vendor.GetNameOnCheck());
                xml.EndAggregate("AllName");
            });
}

Util::TString MergeVendorsUtility::MergeVendorFetchAllVendorTypes()
{
    CMorvXMLBuilder xml;
    Guarded([] { LogError("MERGEVENDORS: MergeVendorMgr::fetchAllVendorTypes - Unable to fetch vendor types"); },
            [&] {
                xml.AddAggregate("AllVendorTypes");
                // ShowAll brings hidden types into the loop too; without it the HiddenVendorType
                // branch would have nothing to report.
                EdListViewIter types(EdListTypeToList(EdListTypeType::VendorTypes), kWholeList, HideType::ShowAll);
                CVendorType type(FeatureType::Read);
                // The iterator signals the end by leaving `type` invalid, so an empty list gives
                // an aggregate with no children.
                for (types.First(type); type.IsValid(); types.Next(type))
                {
                    const Util::TString path = VendorTypePathOf(type);
                    xml.AddStringElement("VendorType", std::string_view(path));
                    // A hidden type therefore appears twice, first as VendorType and directly
                    // after as HiddenVendorType with the same path.
                    if (type.GetIsHidden())
                        xml.AddStringElement("HiddenVendorType", std::string_view(path));
                }
                xml.EndAggregate("AllVendorTypes");
            });
    return BufferText(xml);
}

void MergeVendorsUtility::UpdateMasterVendorDetails(CName master)
{
    Guarded(
        [] { LogError("MERGEVENDORS: MergeVendorMgr::UpdateMasterVendorDetails - Unable to update master vendor"); },
        [&] {
            // Sends the whole address as the record gives it, not the text of BuildAddressText.
            const Bstr xml = ToBstr(VendorBalanceXml(master, master.GetWholeAddr()));
            MergeVendorsViewModel().UpdateBalance(xml.Get());
        });
}

Util::TString VendorTypePath(const CName& vendor)
{
    return VendorTypePathOf(vendor.GetVendType());
}

Util::TString VendorTypePathOf(const CVendorType& type)
{
    // A vendor without a type has an invalid one here, whose name counts as empty.
    const Util::TString own = type.IsValid() ? type.GetName() : "";
    Util::TString gathered;
    // Climbs from the nearest parent to the topmost and puts each name in front. For type C under
    // B under A, `gathered` becomes "B:" and then "A:B:", and the path ends as "A:B:C".
    for (CVendorType parent = type.GetParent(); parent.IsValid(); parent = parent.GetParent())
    {
        // A separate buffer is needed because `gathered` is an argument of the Format call and
        // must not be its target as well.
        Util::TString before;
        before.Format("%s%s%s", parent.GetName(), ":", gathered);
        gathered = before;
    }
    Util::TString path;
    path.Format("%s%s", gathered, own);
    return path;
}

Util::TString VendorBalanceText(const CName& vendor)
{
    return TrackerMoneyText(vendor.GetEndingBal()).c_str();
}

// The caller chooses the form of the address: the listener passes the line-by-line text, the
// master update the whole address.
Util::TString VendorBalanceXml(const CName& vendor, std::string_view address)
{
    CMorvXMLBuilder xml;
    xml.AddAggregate("AllVendorData");
    xml.AddAggregate("AllName");
    xml.AddStringElement("Name", vendor.GetName());
    xml.AddStringElement("Balance", std::string_view(VendorBalanceText(vendor)));
    xml.AddIntElement("RecNum", vendor.GetRecNum());
    xml.AddStringElement("BillingAddress", address);
    xml.EndAggregate("AllName");
    xml.EndAggregate("AllVendorData");
    return BufferText(xml);
}

void WriteSelectedVendor(CMorvXMLBuilder& xml, int recNum,
                         const std::function<void(CMorvXMLBuilder& xml, const CName& vendor)>& details)
{
    Util::TString recent, oldest;
    int count = 0;
    // On a failure the outputs keep what was written so far, so the empty dates and the zero count
    // set above stand for facts that could not be read.
    MergeVendorsDataMgrHelper::GetTransactionDetails(recNum, recent, oldest, count);
    const CName vendor(recNum, FeatureType::Read);
    xml.AddAggregate("SelectedVendor");
    xml.AddStringElement("RecentTxnDate", std::string_view(recent));
    xml.AddStringElement("OldTxnDate", std::string_view(oldest));
    xml.AddIntElement("TxnCount", count);
    // Runs between the count and the record number, so whatever `details` adds must close its own
    // aggregates before it returns.
    details(xml, vendor);
    // Taken from the argument rather than from the opened record, so the window gets back the
    // number that was asked for.
    xml.AddIntElement("RecNum", recNum);
    xml.EndAggregate("SelectedVendor");
}

// Matches the `details` parameter of WriteSelectedVendor, so a single changed vendor and a whole
// new selection produce the same elements.
void WriteShippingAndCheckName(CMorvXMLBuilder& xml, const CName& vendor)
{
    xml.AddStringElement("ShippingAddress", vendor.GetShippingAddress());
    xml.AddStringElement("NameOnCheck", vendor.GetNameOnCheck());
}
