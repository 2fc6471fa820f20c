#pragma once

// The names of the company as the batch-delete window lists them.

#include "platform/host/ListsLib/CName.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"

// One "AllEntityName" aggregate.
void WriteEntityRecord(CMorvXMLBuilder& xml, const CName& name);

// Every name of the name list, inside "AllEntityData"; in multi-user mode the lists are refreshed first.
Util::TString BuildAllEntitiesXml();
