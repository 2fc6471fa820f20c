#pragma once

#include "platform/host/ListsLib/CAccnt.h"

enum class StandardReportType : int
{
    AccountQuickReport = 23,
};

// Opens a standard report about one element of a list.
void RptQuick(StandardReportType type, const CAccnt* account, EdListTag* list, BYTE flag,
              const CAbstractEdListElement& element);
