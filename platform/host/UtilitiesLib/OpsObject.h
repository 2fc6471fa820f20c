#pragma once

// The host's object tracker: a base that reports when an object is made, copied, assigned and destroyed, while the
// operations log has those events switched on. The members are defined here, so that the bridge and the stand-in each
// compile their own.
//
// A tracked class names itself with `static constexpr const char* kOpsClassName`, as the host's compiler writes it
// ("class SOFW::Item").

#include "platform/host/UtilitiesLib/Ops.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "tessara/export.h"

#include <cstdint>
#include <string>

namespace Util {

template <class T>
class TESSARA_API OpsObject
{
public:
    OpsObject()
    {
        if (!GetOps().IsEventActive(kMade))
            return;
        const std::string signature = Signature("OpsObject(void)");
        m_name = ClassPart(signature).c_str();
        Report(kMade, 73, "OpsObject", signature, "Object %s at offset %08x created", m_name.c_str(), Address(this));
    }

    // The copy keeps no name of its own.
    OpsObject(const OpsObject& other)
    {
        if (GetOps().IsEventActive(kCopied))
            Report(kCopied, 120, "OpsObject", Signature("OpsObject(const class Util::OpsObject &)"),
                   "Object %s at offset %08x copied from object %s at offset %08x", m_name.c_str(), Address(this),
                   other.m_name.c_str(), Address(&other));
    }

    OpsObject& operator=(const OpsObject& other)
    {
        if (GetOps().IsEventActive(kAssigned))
            Report(kAssigned, 148, "operator=", Signature("operator=(const class Util::OpsObject &)"),
                   "Object %s at offset %08x assigned value of object %s at offset %08x", m_name.c_str(), Address(this),
                   other.m_name.c_str(), Address(&other));
        return *this;
    }

    virtual ~OpsObject()
    {
        if (GetOps().IsEventActive(kDestroyed))
            Report(kDestroyed, 174, "~OpsObject", Signature("~OpsObject(void)"), "Object %s at offset %08x destroyed",
                   m_name.c_str(), Address(this));
        m_name.Release();
    }

    const TString& GetObjectName() const { return m_name; }

private:
    static constexpr int kMade = 8;
    static constexpr int kCopied = 9;
    static constexpr int kAssigned = 10;
    static constexpr int kDestroyed = 11;

    static std::string Signature(const char* member)
    {
        return std::string("__thiscall Util::OpsObject<") + T::kOpsClassName + ">::" + member;
    }

    // The text after the calling convention and before the last "::" outside the template's brackets.
    static std::string ClassPart(const std::string& signature)
    {
        const std::size_t start = signature.find(' ') + 1;
        std::size_t end = std::string::npos;
        int depth = 0;
        for (std::size_t at = start; at + 1 < signature.size(); ++at)
        {
            const char c = signature[at];
            depth += c == '<' ? 1 : c == '>' ? -1 : 0;
            if (c == '(' && depth == 0)
                break;
            if (depth == 0 && c == ':' && signature[at + 1] == ':')
                end = at;
        }
        return end == std::string::npos ? std::string() : signature.substr(start, end - start);
    }

    // The whole object's address, as the host's 32-bit "%08x" prints it. The tracker's place inside the whole is
    // worked out on a layout alone, since the whole is not yet (or no longer) there while the tracker runs.
    static unsigned Address(const OpsObject* object)
    {
        alignas(T) static unsigned char layout[sizeof(T)];
        const auto* place =
            reinterpret_cast<const unsigned char*>(static_cast<const OpsObject*>(reinterpret_cast<const T*>(layout)));
        const std::uintptr_t offset = static_cast<std::uintptr_t>(place - layout);
        return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(object) - offset);
    }

    template <class... Arguments>
    static void Report(int event, int line, const char* function, const std::string& signature, const char* format,
                       Arguments... arguments)
    {
        GetOps().ReportEventA(event, 0, SourceContext("OpsObject", line, function, signature.c_str()), format,
                              arguments...);
    }

    TString m_name;
};

} // namespace Util
