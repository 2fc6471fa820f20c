#pragma once

// Whether the company file is opened for the first time, or for the first time since the product was upgraded.

bool IsFirstTimeOpenAfterUpgrade();
void SetIsFirstTimeOpen(bool firstTime);
