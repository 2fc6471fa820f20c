/*
 * Finds elements in XML text by searching for the exact opening and closing tags, so tags with
 * attributes are not found. AggregatesOf returns views into the caller's text, which must outlive
 * them, while ElementOf returns its own string with the five predefined entities decoded.
 */
#include "runner/RowText.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace runner {

namespace {

std::string Unescaped(std::string_view text)
{
    constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string plain;
    // Each entity is consumed whole in a single pass, so decoded text is not decoded again:
    // &amp;lt; gives &lt; and no further.
    for (std::size_t at = 0; at < text.size();)
    {
        const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                         [&](const auto& item) { return text.substr(at).starts_with(item.first); });
        if (entity == std::end(kEntities))
            plain.push_back(text[at++]);
        else
        {
            plain.push_back(entity->second);
            at += entity->first.size();
        }
    }
    return plain;
}

} // namespace

std::string ElementOf(std::string_view row, const std::string& name)
{
    const std::string open = "<" + name + ">";
    const std::size_t start = row.find(open);
    if (start == std::string_view::npos)
        return "";
    const std::size_t from = start + open.size();
    // Without a closing tag the length is larger than what remains, and substr stops at the row's
    // end.
    return Unescaped(row.substr(from, row.find("</" + name + ">", from) - from));
}

std::vector<std::string_view> AggregatesOf(std::string_view text, const std::string& name)
{
    const std::string open = "<" + name + ">";
    const std::string close = "</" + name + ">";
    std::vector<std::string_view> found;
    for (std::size_t at = text.find(open); at != std::string_view::npos; at = text.find(open, at + 1))
    {
        const std::size_t from = at + open.size();
        found.push_back(text.substr(from, text.find(close, from) - from));
    }
    return found;
}

} // namespace runner
