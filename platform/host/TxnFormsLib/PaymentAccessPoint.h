#pragma once

#include <string>

// The priority code with which the receive-payments flow was last entered; empty before.
extern std::string Payment_AccessPoint;
