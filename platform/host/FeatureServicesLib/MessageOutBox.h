#pragma once

#include "platform/host/UtilitiesLib/TString.h"

#include <memory>
#include <set>
#include <vector>

class CMailMessage;

// The forms waiting to be e-mailed in a batch. It owns its messages; a slot may hold none.
class CMessageOutBox
{
public:
    CMessageOutBox();
    CMessageOutBox(const CMessageOutBox&) = delete;
    CMessageOutBox& operator=(const CMessageOutBox&) = delete;
    ~CMessageOutBox();

    int GetItemCount() const;
    // Null when there is no message at that index.
    CMailMessage* GetItem(int index) const;

    // Takes the message over; a null one leaves an empty slot.
    void AddItem(CMailMessage* message);

private:
    std::vector<std::unique_ptr<CMailMessage>> m_items;
};

// The host's view of the outbox, which carries out its commands. Indexes are those of the outbox.
class CMessageOutBoxView
{
public:
    CMessageOutBoxView() = default;
    CMessageOutBoxView(const CMessageOutBoxView&) = delete;
    CMessageOutBoxView& operator=(const CMessageOutBoxView&) = delete;

    // Shows the outbox with a message for each of the transactions, by record number, to be sent from there.
    static void ShowEmail(std::vector<int>* recNums);

    int Process_Cmd(int row, int command);
    void SortMessageOutBoxByColID(short column);
    int UpdateNameInfoForField(int field, const Util::TString& text);
    int UpdateNameInfoForFieldForGroup(int field, const Util::TString& first, const Util::TString& second);
    void OnDoubleClickAttachment(const Util::TString& name);
    void OnDoubleClickGroupAttachment(const Util::TString& name);

    // The send set: the messages that go when the user sends.
    void ToggleSendStatus(int index, bool on, bool shared);
    void UpdateSendSet(int index, bool on);
    bool IsInSendSet(int index) const;

    int GetAttachmentType() const;
    // The addresses that the user may send from.
    std::vector<Util::TString> GetFromList() const;
    Util::TString GetDefWebMailFromAddress() const;

    // Set while the view marks the rows to send as it lists them.
    bool m_markRows = false;

    // The indexes of the messages in the send set.
    std::set<int> m_sendSet;
};
