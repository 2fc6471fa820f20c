#pragma once

#include "platform/host/DatabaseLib/DBManager.h"

#include <string>

// A numbered property of the open company file, read into a cleared buffer of `size` bytes. Empty without an open
// file or when the read fails.
std::string ReadFileProperty(DBMgr::StoredValueId id, std::size_t size);
