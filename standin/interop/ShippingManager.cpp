#include "platform/interop/ShippingManager.h"

#include "standin/control/Calls.h"

#include <cstring>

using namespace standin;

namespace {

std::string Shown(const char* text)
{
    return text ? text : "";
}

// Copies the scripted text (output 1) into the caller's buffer, cut to fit.
void Answer(const Reply& reply, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const std::string text = reply.Output<std::string>(1, "");
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

} // namespace

int ShippingMgrInterop::LoadShipRushInterop(char* configuration)
{
    return Ask("ShippingMgrInterop::LoadShipRushInterop", Shown(configuration)).Or(0, -1);
}

int ShippingMgrInterop::UnloadShipRushInterop()
{
    return Ask("ShippingMgrInterop::UnloadShipRushInterop").Or(0, -1);
}

int ShippingMgrInterop::ExecuteShipRushMethodInterop(char* method)
{
    return Ask("ShippingMgrInterop::ExecuteShipRushMethodInterop", Shown(method)).Or(0, -1);
}

int ShippingMgrInterop::GetShipRushPropertyInterop(char* name, char* value, int size)
{
    const Reply reply = Ask("ShippingMgrInterop::GetShipRushPropertyInterop", Shown(name), size);
    Answer(reply, value, size);
    return reply.Or(0, -1);
}

int ShippingMgrInterop::SetShipRushPropertyInterop(char* name, char* value)
{
    return Ask("ShippingMgrInterop::SetShipRushPropertyInterop", Shown(name), Shown(value)).Or(0, -1);
}

int ShippingMgrInterop::SetShipRushParamInterop(unsigned int parameter, char* value)
{
    return Ask("ShippingMgrInterop::SetShipRushParamInterop", parameter, Shown(value)).Or(0, -1);
}

int ShippingMgrInterop::IsShipRushConfiguredInterop(unsigned int first, unsigned int second)
{
    return Ask("ShippingMgrInterop::IsShipRushConfiguredInterop", first, second).Or(1, 0);
}

int ShippingMgrInterop::GetLastShipRushErrorInterop(char* error, int size)
{
    const Reply reply = Ask("ShippingMgrInterop::GetLastShipRushErrorInterop", size);
    Answer(reply, error, size);
    return reply.Or(0, -1);
}

int ShippingMgrInterop::SetRaiseExceptionsInterop(unsigned int raise)
{
    return Ask("ShippingMgrInterop::SetRaiseExceptionsInterop", raise).Or(0, -1);
}

void ShippingMgrInterop::ShowUnableToConnectMessageInterop()
{
    Record("ShippingMgrInterop::ShowUnableToConnectMessageInterop");
}

bool ShippingManagerInterop::LaunchShippingManagerFTUScreen(HWND parent, BSTR address)
{
    return Ask("ShippingManagerInterop::LaunchShippingManagerFTUScreen", parent, address).Or(true);
}
