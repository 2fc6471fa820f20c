#pragma once

#include "tessara/export.h"

// The measures of the callout overlay: a browser that hangs from a control of a form by a small arrow.
class TESSARA_API COverlayWnd
{
public:
    // In pixels.
    static int GetBrowserWidth();
    // The height of the arrow, from the control's bottom edge to the browser's top edge.
    static int GetHeightOfHanger();
};
