#pragma once

// An account's name by its record number.

#include "platform/windows/Types.h"

#include <string>

enum EdlistStatusCode : int
{
    kEdlistFound = 1,
    kEdlistNotFound = 2,
    kEdlistFailed = 3,
    kEdlistNoCompany = 4, // no company file is open
};

// The account's full name, its parents' names first, joined by colons; the text is set only when it is found.
EdlistStatusCode GetAccountNameForRecNum(LONG recNum, std::string& name);
