#pragma once

// The managed layer's maintenance runs over a company file, each started with the file's path.

#include "platform/windows/Types.h"

class SearchIndex
{
public:
    void StartSearchIndexing(BSTR companyFilePath);
};

class ADRInterop
{
public:
    void StartADR(BSTR companyFilePath);
};
