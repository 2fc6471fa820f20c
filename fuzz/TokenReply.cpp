// Whatever headers and body a server sends, the tokenisation reply is one JSON document with its three keys in order,
// and the headers, and a body that is not JSON, read back exactly as they came.
//
// The input is a byte giving the headers' share of the rest, then the headers, then the body.

#include "fuzz/Require.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/payments/cards/SafeHttpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto [headers, body] = TwoTextsOf(data, size);

    const std::string reply = ComposeTokenReply(body, "1200212030", headers);
    boost::property_tree::ptree parsed;
    Require(Guarded(Silently, [&] { parsed = ReadJson(reply); }));
    Require(parsed.size() == 3);
    auto key = parsed.begin();
    Require(key->first == "ResponseBody" && (++key)->first == "ResponseError" && (++key)->first == "ResponseHeader");
    Require(parsed.get<std::string>("ResponseError") == "1200212030");
    Require(parsed.get<std::string>("ResponseHeader") == headers);
    if (!body.empty() && !IsJsonValue(body))
        Require(parsed.get<std::string>("ResponseBody") == body);
    return 0;
}
