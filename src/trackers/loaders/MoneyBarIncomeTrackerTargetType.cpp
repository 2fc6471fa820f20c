#include "src/trackers/loaders/MoneyBarIncomeTrackerTargetType.h"

#include <algorithm>
#include <cstring>

namespace {

template <std::size_t Size>
void CopyCut(std::array<char, Size>& field, const char* text)
{
    const std::size_t length = text ? strnlen(text, Size - 1) : 0;
    std::memcpy(field.data(), text ? text : "", length);
    field[length] = '\0';
}

} // namespace

void MoneyBarIncomeTrackerTargetType::SetDocNum(const char* number)
{
    CopyCut(m_docNum, number);
}

void MoneyBarIncomeTrackerTargetType::SetMemo(const char* memo)
{
    CopyCut(m_memo, memo);
}

void MoneyBarIncomeTrackerTargetType::SetSentStatus(const char* status)
{
    CopyCut(m_sentStatus, status);
}

void MoneyBarIncomeTrackerTargetType::SetAttributeRecNum(int recNum)
{
    m_attributeRecNum = recNum;
    if (!m_attributes)
        m_attributes = std::make_unique<CAttributeContainer>();
    m_attributes->SetRecNum(recNum);
}

CName* MoneyBarIncomeTrackerTargetType::GetCustomer()
{
    if (m_name.IsValid())
        return &m_name;
    if (!m_lazyName)
        m_lazyName = std::make_unique<CName>(FeatureType::Read);
    m_lazyName->SetRecNum(m_nameRecNum);
    return m_lazyName.get();
}
