#pragma once

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Variant.h"

#include <string>
#include <variant>

namespace Util {

// The host's own value of any type.
class Variant
{
public:
    using Content = std::variant<std::monostate, bool, LONG, double, std::string>;

    Variant() = default;
    explicit Variant(Content content) : m_content(std::move(content)) {}

    bool HasValue() const { return m_content.index() != 0; }
    const Content& Get() const { return m_content; }
    // A flag reads "true" or "false", no value as the empty text.
    TString GetString() const;

private:
    Content m_content;
};

// `target` is initialised, and the caller clears it. A whole number becomes VT_I4.
HRESULT ConvertUtilVariantToVariant(const Variant& source, VARIANT& target);

} // namespace Util
