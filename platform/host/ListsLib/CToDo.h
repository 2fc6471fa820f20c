#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/ToolsLib/Date.h"

// A to-do. Its name is its text.
class CToDo : public CEdListElement<CToDo, EdListTypeType::ToDos>
{
public:
    using CEdListElement::CEdListElement;

    DateType32 GetDate() const;
    bool GetIsDone() const;
    int GetToDoType() const;
    int GetPriority() const;
    // The time of day and whom it concerns, as the to-do window wrote them.
    const char* GetTime() const;
    const char* GetContact() const;
};
