#pragma once

// The names of the company as the trackers show them: a name's record, the whole list of one view, and whether the
// user may see a name's rows at all.

#include "platform/host/EditListLib/EdList.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"

// The element names of a name's record; the trackers name the same fields differently.
struct NameRecordElements
{
    const char* aggregate;
    const char* name;
    const char* fullName;
    const char* salutation;
    const char* first;
    const char* middle;
    const char* last;
};

inline constexpr NameRecordElements kCustomerRecord{
    "AllCustomerName",       "MorvCustomerName",   "MorvCustomerFullName", "MorvCustomerSalutation",
    "MorvCustomerFirstName", "MorvCustomerMiName", "MorvCustomerLastName"};
inline constexpr NameRecordElements kVendorRecord{"AllName",       "MorvName",   "MorvFullName", "MorvSalutation",
                                                  "MorvFirstName", "MorvMiName", "MorvLastName"};

// One name as a tracker knows it: its names, e-mail, record number, parent, level and phone.
void WriteNameRecord(CMorvXMLBuilder& xml, const CName& name, const NameRecordElements& elements);

// One customer as the income tracker knows it: an "AllCustomerName" aggregate.
inline void WriteCustomerRecord(CMorvXMLBuilder& xml, const CName& customer)
{
    WriteNameRecord(xml, customer, kCustomerRecord);
}

inline void WriteVendorRecord(CMorvXMLBuilder& xml, const CName& vendor)
{
    WriteNameRecord(xml, vendor, kVendorRecord);
}

// Every name of the view, shown and hidden, each written by `write`, inside the aggregate; in multi-user mode the
// lists are refreshed first, so that another user's names are there too.
Util::TString NameListXml(const char* aggregate, EdListView view, void (*write)(CMorvXMLBuilder&, const CName&));

// Whether the user's data-level permissions let the rows of the name be seen. The rules hold only where the engine
// applies them to names of that record type.
bool MaySeeName(const CName& name, int recordType);
