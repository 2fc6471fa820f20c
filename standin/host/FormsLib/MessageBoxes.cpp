#include "platform/host/FormsLib/MU_Message.h"
#include "standin/control/Calls.h"
#include "standin/control/Forms.h"

#include <ostream>

using namespace standin;
using Util::SourceContext;

namespace {

constexpr int kAgreed = 1;

// A box is shown only if its call, which gives `reply`, has not thrown.
int Show(const Reply& reply, ShownMessage::Kind kind, int id, const char* title = "", const char* text = "")
{
    The<Forms>().messages.push_back({kind, id, Value(title).Text(), Value(text).Text()});
    return reply.Or(kAgreed);
}

ShownMessage::Kind KindOf(MessageIcon icon)
{
    return icon == MessageIcon::Information ? ShownMessage::Information : ShownMessage::Warning;
}

// A warning's call journals, after its own arguments, the place that the bridge says it comes from: file, line,
// function, signature.
template <class What>
Reply RecordWarning(short group, What what, bool flag, const SourceContext& source)
{
    return Record("MorvWarnMsgO", group, what, flag, source.file, source.line, source.function, source.signature);
}

} // namespace

void MorvWarnMsgO(short group, const SourceContext& source, int messageId, bool flag)
{
    Show(RecordWarning(group, messageId, flag, source), ShownMessage::Warning, messageId);
}

void MorvWarnMsgO(short group, const SourceContext& source, const char* text, bool flag)
{
    Show(RecordWarning(group, text, flag, source), ShownMessage::Warning, 0, "", text);
}

void MorvWarnMsgO3(short group, const SourceContext&, int messageId, bool flag)
{
    Show(Record("MorvWarnMsgO3", group, messageId, flag), ShownMessage::Warning, messageId);
}

void MorvWarnMsgWithTitle02(short group, const SourceContext&, const char* title, const char* text, bool flag)
{
    Show(Record("MorvWarnMsgWithTitle02", group, title, text, flag), ShownMessage::Warning, 0, title, text);
}

void WarnMsgO(short group, const SourceContext&, HINSTANCE module, int messageId, int helpId, bool flag)
{
    Show(Record("WarnMsgO", group, module, messageId, helpId, flag), ShownMessage::Warning, messageId);
}

void MorvInfoMsgO(short group, const SourceContext&, int messageId, bool flag)
{
    Show(Record("MorvInfoMsgO", group, messageId, flag), ShownMessage::Information, messageId);
}

void MorvInfoMsgO(short group, const SourceContext&, const char* text, bool flag)
{
    Show(Record("MorvInfoMsgO", group, text, flag), ShownMessage::Information, 0, "", text);
}

BYTE MorvConfirmMsgO(short group, const SourceContext&, const char* text, const char* title, bool flag)
{
    const Reply reply = Record("MorvConfirmMsgO", group, text, title, flag);
    return static_cast<BYTE>(Show(reply, ShownMessage::Question, 0, title, text));
}

BYTE MorvConfirmMsgO(short group, const SourceContext&, const char* text, int titleId, bool flag)
{
    const Reply reply = Record("MorvConfirmMsgO", group, text, titleId, flag);
    return static_cast<BYTE>(Show(reply, ShownMessage::Question, 0, "", text));
}

int MorvActionMessageO(short type, const SourceContext&, HINSTANCE module, int messageId, const char* text, bool flag)
{
    const Reply reply = Record("MorvActionMessageO", type, module, messageId, text, flag);
    return Show(reply, ShownMessage::Question, messageId, "", text);
}

int MessageContextContainer::MorvMSG_MessageO(HINSTANCE module, HWND owner, MessageIcon icon, MessageButtons buttons,
                                              int messageId, ...)
{
    const char* title = "";
    const char* text = "";
    va_list arguments;
    va_start(arguments, messageId);
    while (va_arg(arguments, int) == kMessageTitleAndText)
    {
        title = va_arg(arguments, const char*);
        text = va_arg(arguments, const char*);
    }
    va_end(arguments);
    const Reply reply =
        Record("MessageContextContainer::MorvMSG_MessageO", module, owner, icon, buttons, messageId, title, text);
    return Show(reply, KindOf(icon), messageId, title, text);
}

int MessageContextContainer::MorvMSG_MessageOHTML(HINSTANCE module, HWND owner, MessageIcon icon,
                                                  MessageButtons buttons, int messageId, const char* title,
                                                  const char* text)
{
    const Reply reply =
        Record("MessageContextContainer::MorvMSG_MessageOHTML", module, owner, icon, buttons, messageId, title, text);
    return Show(reply, KindOf(icon), messageId, title, text);
}

BYTE MessageContextContainer::YesNoMsgO(HINSTANCE module, int table, int firstEntry, int secondEntry, int defaultButton,
                                        bool flag)
{
    const Reply reply =
        Record("MessageContextContainer::YesNoMsgO", module, table, firstEntry, secondEntry, defaultButton, flag);
    return static_cast<BYTE>(Show(reply, ShownMessage::Question, table));
}

void MessageContextContainer::InfoMsgO(HINSTANCE module, int table, int entry)
{
    Show(Record("MessageContextContainer::InfoMsgO", module, table, entry), ShownMessage::Information, table);
}

int MU_Message::ShowMessage()
{
    const Util::TString text = CreateMessageStr();
    const int id = GetMessageRes();
    return Show(Record("MU_Message::ShowMessage", id, text), ShownMessage::Warning, id, "", text.c_str());
}

const std::vector<ShownMessage>& standin::ShownMessages()
{
    return The<Forms>().messages;
}

std::ostream& standin::operator<<(std::ostream& out, const ShownMessage& message)
{
    constexpr const char* kKinds[] = {"warning", "information", "question"};
    return out << kKinds[message.kind] << ' ' << message.id << " \"" << message.title << "\" \"" << message.text << '"';
}
