#pragma once

// The custom attributes of one record, such as a transaction's.
class CAttributeContainer
{
public:
    CAttributeContainer() = default;

    void SetRecNum(int recNum);
    int GetRecNum() const { return m_recNum; }

private:
    int m_recNum = 0;
};
