#include "platform/interop/DatabaseMaintenance.h"

#include "standin/control/Calls.h"

void SearchIndex::StartSearchIndexing(BSTR companyFilePath)
{
    standin::Record("SearchIndex::StartSearchIndexing", companyFilePath);
}

void ADRInterop::StartADR(BSTR companyFilePath)
{
    standin::Record("ADRInterop::StartADR", companyFilePath);
}
