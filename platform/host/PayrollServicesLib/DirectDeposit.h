#pragma once

// Not 0 while the payroll service pays by direct deposit. What the flag selects is the payroll service's own.
int IsDirectDepositActive(bool flag);
