#pragma once

// What it takes to add a COM object to the stand-in.

#include "platform/windows/Com.h"
#include "standin/control/Ledger.h"

#include <functional>
#include <string_view>

namespace standin {

// Made with new, holding one reference, and in the ledger's account "COM object" until the last is released.
// `Bases` are the interfaces between Interface and IUnknown.
template <class Interface, class... Bases>
class ComObject : public Interface
{
public:
    HRESULT QueryInterface(const IID& id, void** object) override
    {
        const bool offered = ((id == Interface::kId || id == IUnknown::kId) || ... || (id == Bases::kId));
        *object = offered ? static_cast<Interface*>(this) : nullptr;
        if (!offered)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG AddRef() override { return ++m_references; }

    ULONG Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    ULONG m_references = 1;
    Loan m_loan{"COM object"};
};

// Gives a new reference, or null.
using ComFactory = std::function<IUnknown*()>;

// Each is defined at namespace scope beside the object's class. A later one replaces an earlier.

// A class that CoCreateInstance makes.
struct ComClass
{
    ComClass(const CLSID& classId, ComFactory factory);
};

// An object that the broker hands out.
struct NamedObject
{
    // Named by the braced text of the GUID.
    NamedObject(const GUID& name, ComFactory factory);
    NamedObject(const wchar_t* name, ComFactory factory);
};

// Fills a BSTR out-parameter.
HRESULT HandOut(std::wstring_view text, BSTR* out);

} // namespace standin
