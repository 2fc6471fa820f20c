#pragma once

namespace Util {

class Object
{
public:
    virtual ~Object() = default;
};

// The host's process-wide services, by the name of their interface.
class SystemObjectRegistrar
{
public:
    static SystemObjectRegistrar& instance();

    // The object stays the registrar's. Null when nothing has that name.
    Object* Find(const char* name) const;
};

} // namespace Util
