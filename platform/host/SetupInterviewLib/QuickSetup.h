#pragma once

// The host's set-up interview: the chart of accounts that a new company starts with, and the forms of its tax.

#include "platform/host/UtilitiesLib/TString.h"

class CQkSetupMgr
{
public:
    // Leaves out of the new company's chart of accounts those the caller lists, for the starter industry and the
    // business type given.
    void ExcludeCOAAccounts(const Util::TString& industryId, int* accounts, int count, short businessType);
};

// Sets up the accounts and lines that the company's income tax form needs.
void SetUpIncomeTaxForm(short form);

// Fills `buffer`, of kADRContentSize characters, with the terminated text of the named ADR page.
inline constexpr std::size_t kADRContentSize = 100'000;
void GetADRContents(const char* name, char* buffer);
