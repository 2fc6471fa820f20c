// The purchase-order screen's request to receive lines, as the receiving export reads it from a fuzzer's bytes. A
// request either is refused whole, by a std::exception, or reads as lines that, written out again, read the same.

#include "src/inventory/receiving/ReceiveRequest.h"
#include "fuzz/Require.h"
#include "src/foundation/Json.h"

#include <cstdint>
#include <exception>
#include <string>

namespace {

std::string Written(const ReceiveRequest& lines)
{
    boost::property_tree::ptree tree;
    for (const auto& [id, entry] : lines)
    {
        boost::property_tree::ptree line;
        line.put("Qty", entry.Qty);
        line.put("Bin", std::to_string(entry.Bin));
        line.put("SerialNum", entry.SerialNum);
        tree.push_back({std::to_string(id), line});
    }
    return WriteJson(tree, false);
}

bool Same(const ReceiveRequest& left, const ReceiveRequest& right)
{
    if (left.size() != right.size())
        return false;
    for (auto one = left.begin(), other = right.begin(); one != left.end(); ++one, ++other)
        if (one->first != other->first || one->second.Qty != other->second.Qty ||
            one->second.Bin != other->second.Bin || one->second.SerialNum != other->second.SerialNum)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = TextOf(data, size);
    ReceiveRequest lines;
    try
    {
        lines = ReadReceiveRequest(text);
    }
    catch (const std::exception&)
    {
        return 0;
    }
    // An empty request writes as "", which is no JSON object; it has nothing to compare.
    if (!lines.empty())
        Require(Same(ReadReceiveRequest(Written(lines)), lines));
    return 0;
}
