#pragma once

#include <string>

// The priority code with which the user entered the receive-payments flow; empty until one is set.
extern std::string Payment_AccessPoint;
