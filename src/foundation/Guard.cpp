#include "src/foundation/Guard.h"

#include "platform/windows/Com.h"

#include <boost/property_tree/exceptions.hpp>

#include <exception>
#include <memory>

Failure TakeCurrentFailure()
{
    try
    {
        throw;
    }
    catch (const std::exception& exception)
    {
        const bool fromTree = dynamic_cast<const boost::property_tree::ptree_error*>(&exception) != nullptr;
        return {.kind = Failure::Kind::Standard, .what = exception.what(), .fromTree = fromTree};
    }
    catch (std::exception* pointer)
    {
        // A handler for std::exception does not match a pointer to one, so features report it as unknown.
        const std::unique_ptr<std::exception> exception(pointer);
        return {.what = exception->what()};
    }
    catch (const _com_error& error)
    {
        return {.kind = Failure::Kind::Com, .result = error.Error()};
    }
    catch (...)
    {
        return {};
    }
}

Complaint Complaint::As(Util::LogKind kind) const
{
    Complaint changed = *this;
    changed.m_kind = kind;
    return changed;
}

void Complaint::operator()(const Failure& failure) const
{
    LogFormat format = m_standard;
    if (!failure.IsStandard())
        format.text = m_otherwise;
    Log(m_kind, format, failure.what);
}
