#pragma once

#include "tessara/trackers/ExpenseTrackerDataMgr.h"

class CMorvXMLBuilder;
class TargType;

// The listener's row of the target: nothing for an inactive one.
void PushExpenseTrackerTarget(TargType* target, CMorvXMLBuilder& xml);
