#pragma once

// Whether the open company runs the host's integrated payroll. False while no company is open.
bool PayrollIsIntegrated();
