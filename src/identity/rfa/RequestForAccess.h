#pragma once

// The days between two request-for-access workflows on company-file open: 7 unless configured.
short GetRFAOccurranceFromDCE();
