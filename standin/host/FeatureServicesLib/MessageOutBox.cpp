/*
 * Keeps the outbox's messages and backs its view, mostly by recording calls and answering from the
 * shared Outbox settings. The box owns its messages, while the view keeps its own set of indexes
 * chosen for sending; neither updates the other. ToggleSendStatus and UpdateSendSet both write
 * that set, and IsInSendSet reads it. The three switches at the end each return one setting and
 * record nothing.
 */
#include "platform/host/FeatureServicesLib/MessageOutBox.h"

#include "platform/host/FeatureServicesLib/EmailFlows.h"
#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/FormsLib/MessageView.h"
#include "standin/control/Calls.h"
#include "standin/control/Outbox.h"

#include <string>

using namespace standin;

CMessageOutBox::CMessageOutBox() = default;

CMessageOutBox::~CMessageOutBox() = default;

int CMessageOutBox::GetItemCount() const
{
    return static_cast<int>(m_items.size());
}

// An index below 0 or past the last message gives null. The box still owns the message it returns,
// so the caller must not delete it.
CMailMessage* CMessageOutBox::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<std::size_t>(index)].get() : nullptr;
}

// Takes ownership, so the message must come from new and belong to nobody else.
void CMessageOutBox::AddItem(CMailMessage* message)
{
    m_items.emplace_back(message);
}

void CMessageOutBoxView::ShowEmail(std::vector<int>* recNums)
{
    std::string listed;
    // A null list counts as an empty one. Record numbers 3, 8 and 12 are recorded as "3,8,12".
    for (const int recNum : recNums ? *recNums : std::vector<int>{})
        listed += (listed.empty() ? "" : ",") + std::to_string(recNum);
    Record("CMessageOutBoxView::ShowEmail", listed);
}

int CMessageOutBoxView::Process_Cmd(int row, int command)
{
    return Ask("CMessageOutBoxView::Process_Cmd", row, command).Or(1, 0);
}

void CMessageOutBoxView::SortMessageOutBoxByColID(short column)
{
    Record("CMessageOutBoxView::SortMessageOutBoxByColID", column);
}

int CMessageOutBoxView::UpdateNameInfoForField(int field, const Util::TString& text)
{
    return Ask("CMessageOutBoxView::UpdateNameInfoForField", field, text).Or(1, 0);
}

int CMessageOutBoxView::UpdateNameInfoForFieldForGroup(int field, const Util::TString& first,
                                                       const Util::TString& second)
{
    return Ask("CMessageOutBoxView::UpdateNameInfoForFieldForGroup", field, first, second).Or(1, 0);
}

void CMessageOutBoxView::OnDoubleClickAttachment(const Util::TString& name)
{
    Record("CMessageOutBoxView::OnDoubleClickAttachment", name);
}

void CMessageOutBoxView::OnDoubleClickGroupAttachment(const Util::TString& name)
{
    Record("CMessageOutBoxView::OnDoubleClickGroupAttachment", name);
}

void CMessageOutBoxView::ToggleSendStatus(int index, bool on, bool shared)
{
    Record("CMessageOutBoxView::ToggleSendStatus", index, on, shared);
    // Turning an index on twice keeps one entry, and turning off one that is not there does
    // nothing. The shared flag is recorded but does not affect the set.
    if (on)
        m_sendSet.insert(index);
    else
        m_sendSet.erase(index);
}

void CMessageOutBoxView::UpdateSendSet(int index, bool on)
{
    Record("CMessageOutBoxView::UpdateSendSet", index, on);
    if (on)
        m_sendSet.insert(index);
    else
        m_sendSet.erase(index);
}

bool CMessageOutBoxView::IsInSendSet(int index) const
{
    // The index is not checked against the box's messages; it only has to have been switched on
    // before.
    return m_sendSet.contains(index);
}

int CMessageOutBoxView::GetAttachmentType() const
{
    return The<Outbox>().attachmentType;
}

std::vector<Util::TString> CMessageOutBoxView::GetFromList() const
{
    std::vector<Util::TString> list;
    // A failing call gives an empty list, the same as when no addresses are set up.
    if (Fails("CMessageOutBoxView::GetFromList"))
        return list;
    for (const auto& address : The<Outbox>().fromList)
        list.emplace_back(address);
    return list;
}

Util::TString CMessageOutBoxView::GetDefWebMailFromAddress() const
{
    return Ask("CMessageOutBoxView::GetDefWebMailFromAddress").Or(Util::TString(The<Outbox>().defaultWebMailFrom));
}

bool ReminderEmailStateHandler::IsReminderEmailFlowEnabled()
{
    return The<Outbox>().reminderFlow;
}

bool DLPGroupEmailStateHandler::IsDLPGroupEmailFlowEnabled()
{
    return The<Outbox>().groupFlow;
}

bool CMessageView::IsQuarnFeatureEnabled()
{
    return The<Outbox>().quarnFeature;
}
