#pragma once

// The host's message boxes. A message is a ready text or the number of one of the host's own.

#include "platform/host/UtilitiesLib/Ops.h"
#include "platform/windows/Types.h"

enum class MessageIcon
{
    Caution = 2,
    Warning = 3,
    Information = 4,
};

enum class MessageButtons
{
    YesNo = 0, // the answer is 1 for no
    Ok = 3,
};

// The marks among the variable arguments of MorvMSG_MessageO.
inline constexpr int kMessageTitleAndText = -7; // two const char* follow
inline constexpr int kMessageEnd = -1;

inline constexpr int kNoMessageId = -1;

void MorvWarnMsgO(short group, const Util::SourceContext& source, int messageId, bool flag);
void MorvWarnMsgO(short group, const Util::SourceContext& source, const char* text, bool flag);
void MorvWarnMsgO3(short group, const Util::SourceContext& source, int messageId, bool flag);
void MorvWarnMsgWithTitle02(short group, const Util::SourceContext& source, const char* title, const char* text,
                            bool flag);
void MorvInfoMsgO(short group, const Util::SourceContext& source, int messageId, bool flag);
// A warning of the module's own, with its help topic.
void WarnMsgO(short group, const Util::SourceContext& source, HINSTANCE module, int messageId, int helpId, bool flag);
void MorvInfoMsgO(short group, const Util::SourceContext& source, const char* text, bool flag);

// Not 0 when the user agrees.
BYTE MorvConfirmMsgO(short group, const Util::SourceContext& source, const char* text, const char* title, bool flag);
BYTE MorvConfirmMsgO(short group, const Util::SourceContext& source, const char* text, int titleId, bool flag);

// One of the module's action messages, with the given text in it. The answer is the button pressed: 1 for the action.
int MorvActionMessageO(short type, const Util::SourceContext& source, HINSTANCE module, int messageId, const char* text,
                       bool flag);

// Made for one call, to tell the host where a message comes from.
class MessageContextContainer
{
public:
    MessageContextContainer(short group, const Util::SourceContext& source) : m_group(group), m_source(source) {}

    // Both give the button that was pressed.
    int MorvMSG_MessageO(HINSTANCE module, HWND owner, MessageIcon icon, MessageButtons buttons, int messageId, ...);
    int MorvMSG_MessageOHTML(HINSTANCE module, HWND owner, MessageIcon icon, MessageButtons buttons, int messageId,
                             const char* title, const char* text);

    // The texts are entries of one string table of the module. The answer is not 0 for yes.
    BYTE YesNoMsgO(HINSTANCE module, int table, int firstEntry, int secondEntry, int defaultButton = 1,
                   bool flag = false);
    void InfoMsgO(HINSTANCE module, int table, int entry);

private:
    [[maybe_unused]] short m_group;
    [[maybe_unused]] Util::SourceContext m_source;
};
