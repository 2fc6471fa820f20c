#pragma once

#include "platform/host/FormsLib/FormWin.h"

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

struct FormMgrTag
{
    HWND window = nullptr;
};

struct FormWinTag
{
    HWND window = nullptr;
    void* object = nullptr;
    FormMgrTag manager;
    bool hasManager = true;
    std::map<short, FormObjTag> controls;
};

namespace standin {

struct ShownMessage
{
    enum Kind
    {
        Warning,
        Information,
        Question,
    };

    Kind kind;
    int id = 0; // the host's message number or string table; 0 for a ready text
    std::string title;
    std::string text;

    bool operator==(const ShownMessage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShownMessage& message);

struct Forms
{
    std::list<FormWinTag> open;
    std::vector<ShownMessage> messages;
    std::set<int> oneTimeMessagesAsked;
};

// Opens a form in a new front window. `object` is what FormWinGetRefCon gives, and stays the caller's.
FormWinTag& OpenForm(void* object, const RECT& rect = {100, 50, 900, 650});

// The user agrees to every question, unless its call ("MorvConfirmMsgO", "MessageContextContainer::YesNoMsgO") is
// scripted to give 0.
const std::vector<ShownMessage>& ShownMessages();

bool IsWaitCursorShown();

} // namespace standin
