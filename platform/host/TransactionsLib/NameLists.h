#pragma once

#include "platform/host/EditListLib/EdList.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <utility>
#include <vector>

// Appends (name, record number) of the names of one view of the name list (kVendorsView for the vendors), hidden ones
// included, in list order. False when the list cannot be read.
bool GetListOfCName(EdListView view, std::vector<std::pair<Util::TString, LONG>>& names);
