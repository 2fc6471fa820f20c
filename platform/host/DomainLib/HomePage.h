#pragma once

// A count shown on one control of the home page, which the control's id names.
void SetHomePageUndepositedFundCount(int controlId, int count);
