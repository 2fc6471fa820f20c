#pragma once

// COM calls for code that treats every failure alike, as a _com_error.

#include "src/foundation/ComPtr.h"
#include "src/foundation/Text.h"

#include <tuple>

// Calls an operation whose last parameter is its output, and gives that output: a Bstr, a ComPtr or a plain value.
// A null object raises E_POINTER; a null output is no failure.
//
//     const XmlNode child = Fetch(children, &IXMLDOMNodeList::get_item, index);
template <class Object, class Interface, class... Parameters, class... Arguments>
auto Fetch(const Object& object, HRESULT (Interface::*operation)(Parameters...), const Arguments&... arguments)
{
    using Output = std::remove_pointer_t<std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>>;
    if (!object)
        throw _com_error(E_POINTER);
    Output output{};
    ThrowIfFailed(((*object).*operation)(arguments..., &output));
    if constexpr (std::is_same_v<Output, BSTR>)
        return Bstr(output);
    else if constexpr (std::is_pointer_v<Output>)
        return ComPtr<std::remove_pointer_t<Output>>(output);
    else
        return output;
}

// False when a COM error ended the body. Unlike Guarded, it lets every other exception pass.
template <class Body>
bool RunsWithoutComError(Body&& body)
{
    try
    {
        body();
        return true;
    }
    catch (const _com_error&)
    {
        return false;
    }
}
