#pragma once

// The usage events of the inventory windows: "TRACK=<feature>...,TIME=Mar 15,2024  12 00 PM,ISADMIN=true,<caller's>".

#include <string>

// The host's time now, as the events write it: "%b %d,%Y  %I %M %p", in the local time. Throws std::invalid_argument
// when the moment has no local time.
std::string UsageEventTime();
// Sends the text, with the time, the ISADMIN word and the caller's text put into its three "%s", as event 163.
void TrackInventoryUsage(const char* format, const char* callerText);
