#include "tessara/payroll/Morv1099DataMgr.h"

void Morv1099DataMgr::InitDataChangeListener() {}
