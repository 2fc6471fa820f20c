#pragma once

#include "platform/host/FormsLib/MU_Message.h"
#include "platform/host/ToolsLib/Locking.h"

// A transaction to be sent is locked by another user.
class SendLockError : public MU_Message
{
public:
    SendLockError(LONG result, LockReturnInfoType answer) : m_result(result), m_answer(answer) {}

    int GetMessageRes() const override;
    Util::TString CreateMessageStr() const override;

private:
    LONG m_result;
    LockReturnInfoType m_answer;
};

// Some transactions of a batch to be sent are locked by other users.
class SendLockErrorMany : public MU_Message
{
public:
    SendLockErrorMany(bool first, bool second, bool third, bool fourth) : m_flags{first, second, third, fourth} {}

    int GetMessageRes() const override;
    Util::TString CreateMessageStr() const override;

private:
    bool m_flags[4];
};
