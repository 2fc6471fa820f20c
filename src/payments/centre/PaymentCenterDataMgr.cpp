#include "tessara/payments/PaymentCenterDataMgr.h"

void PaymentCenterDataMgr::LoadOverdueCustInfoData() {}

void PaymentCenterDataMgr::RestoreUIState() {}

void PaymentCenterDataMgr::SaveUIState() {}
