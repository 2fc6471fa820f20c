#pragma once

#include "platform/host/ListsLib/CName.h"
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
