#pragma once

#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/UtilitiesLib/TString.h"

// A message box about multi-user work. A subclass says which message it is and words it.
class MU_Message
{
public:
    virtual ~MU_Message() = default;

    virtual int GetMessageRes() const = 0;
    // Gives the button that was pressed.
    virtual int ShowMessage();
    virtual Util::TString CreateMessageStr() const = 0;
};
