#pragma once

// The in-product buttons that the message database defines for a context, as the "IPDDATA" document.

#include "src/foundation/Text.h"

// Turns a record's icon source, which may be empty, into the button's image path. An empty path is left out.
using ImageLocator = std::string (*)(const std::string& iconSource);

// Empty when the context has no records. Without a locator the icon source is the path. Failures are thrown.
Util::TString DescribeButtons(TextView context, ImageLocator locateImage = nullptr);
