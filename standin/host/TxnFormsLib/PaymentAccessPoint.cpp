/*
 * Defines the program-wide string Payment_AccessPoint, default-constructed at start-up.
 */
#include "platform/host/TxnFormsLib/PaymentAccessPoint.h"

std::string Payment_AccessPoint;
