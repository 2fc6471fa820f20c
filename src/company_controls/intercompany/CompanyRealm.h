#pragma once

#include <string>

// The open company file's realm id; empty without one, and when it cannot be read.
std::string CompanyRealmId();
