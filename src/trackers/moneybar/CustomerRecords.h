#pragma once

#include "platform/host/ListsLib/CName.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"

// One customer as the income tracker knows it: an "AllCustomerName" aggregate.
void WriteCustomerRecord(CMorvXMLBuilder& xml, const CName& customer);
