#pragma once

#include <string>

// The payments user's authorisation for a request: CR LF and one header line, CR LF alone when the service gave no
// header, or the empty text when `enabled` is 0 or there is no usable payments user. The text is a credential: it is
// never logged.
std::string GetPaymentsOAuth2Header(int enabled);
