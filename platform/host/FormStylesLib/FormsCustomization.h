#pragma once

#include "platform/host/ListsLib/CCustomStyle.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

// Opens the host's customisation of a form template, at the named page, over the window.
Util::Status FormsCustomizationProcess(const Util::TString& page, CCustomStyle& style, HWND window);
