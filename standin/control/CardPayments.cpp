/*
 * Appends one row per stored payment, creating the table on first use, with both values bound as
 * parameters rather than written into the SQL.
 */
#include "standin/control/CardPayments.h"

#include "standin/control/Database.h"

namespace standin {

void StoreCardPayment(const std::string& customer, std::int64_t cents)
{
    Database& database = TheDatabase();
    database.Run("CREATE TABLE IF NOT EXISTS ar_card_payment (id INTEGER PRIMARY KEY, customer TEXT, cents INTEGER)");
    database.Statement("INSERT INTO ar_card_payment (customer, cents) VALUES (?, ?)")
        .Bind(1, customer)
        .Bind(2, cents)
        .Run();
}

} // namespace standin
