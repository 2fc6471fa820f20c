#pragma once

// The capture window's pickers: account lists, classes, terms, vendors and jobs, each a tree under its own key
// ("BankAccountsData", "ClassesData", ...) whose object holds the list, "Success" and "ErrorCode". A list that is empty
// or cannot be had is the text "[]".

#include "src/capture/Frame.h"

// 0 bank accounts, 5 accounts payable, 6 credit cards; any other kind (-1 for all) is the chart of accounts. The kind
// goes to the library as it is.
ptree getAccountsPtree(int kind);
// Only when the company tracks classes; otherwise "Failed" and "7".
ptree getClassesPtree();
ptree getTermsPtree();
// 11 jobs; any other kind (2 for vendors) under "VendorsData". The kind goes to the library as it is.
ptree getUsersPtree(int kind);
