#pragma once

#include <string>

// A body that carries HTML (its tag or a line break, in lower or upper case) becomes the host's plain text of it; a
// body that the host cannot convert, or that carries none, stays as it is.
void ConvertHtmlBodyToPlainText(std::string& body);
