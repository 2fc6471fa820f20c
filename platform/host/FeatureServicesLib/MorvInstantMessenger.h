#pragma once

// The instant messenger that comes with the product.
class MorvInstantMessenger
{
public:
    static void LaunchApp();
};
