#pragma once

// The columns of the company's sales-order print templates, by the template's name (whatever its case) and the
// column's field id (platform/host/FormStylesLib/SalesOrderStyle.h). The templates themselves are records of the
// custom-style list (standin/control/Lists.h).

#include <map>
#include <optional>
#include <string>

namespace standin {

void SetStyleColumn(const std::string& style, int field, const std::string& title);
// None when the template has no such column.
std::optional<std::string> StyleColumn(const std::string& style, int field);
const std::map<int, std::string>* StyleColumns(const std::string& style);

// The resource, for standin/control/Locks.h, of the lock on the template list.
inline constexpr const char* kStyleListLock = "form style list";

} // namespace standin
