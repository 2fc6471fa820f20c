#pragma once

// The company's stored card payments of receivables, rows of the company table "ar_card_payment" in the stand-in's
// database, which the data core counts by the table's name.

#include <cstdint>
#include <string>

namespace standin {

void StoreCardPayment(const std::string& customer, std::int64_t cents);

} // namespace standin
