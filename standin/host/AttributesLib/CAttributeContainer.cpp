#include "platform/host/AttributesLib/CAttributeContainer.h"

void CAttributeContainer::SetRecNum(int recNum)
{
    m_recNum = recNum;
}
