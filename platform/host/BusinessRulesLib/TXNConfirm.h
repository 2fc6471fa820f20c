#pragma once

// Answers the questions that the host's business rules raise while a transaction is edited, always with the default.
class TXNConfirm
{
public:
    TXNConfirm();
    TXNConfirm(const TXNConfirm&) = delete;
    TXNConfirm& operator=(const TXNConfirm&) = delete;
    virtual ~TXNConfirm();

    virtual bool AsksTheUser() const { return false; }
};

// Puts those questions to the user.
class TXNConfirmUI : public TXNConfirm
{
public:
    explicit TXNConfirmUI(int /*options*/) {}

    bool AsksTheUser() const override { return true; }
};
