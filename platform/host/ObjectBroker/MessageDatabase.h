#pragma once

// The host's store of in-product content: buttons, links, to-dos and switches.
// Every object and BSTR that comes back belongs to the caller.

#include "platform/windows/Com.h"

struct IMessageRecord : IUnknown
{
    static constexpr IID kId{0x7E55C001, 0, 0, {}};

    virtual HRESULT GetName(BSTR* text) = 0;
    virtual HRESULT GetTitle(BSTR* text) = 0;
    virtual HRESULT GetAction(BSTR* text) = 0;
    // An XML text whose root element carries the record's attributes.
    virtual HRESULT GetData(BSTR* text) = 0;
    virtual HRESULT GetValue(BSTR* text) = 0;
    // An expression for the host's condition evaluator.
    virtual HRESULT GetCondition(BSTR* text) = 0;
};

struct IMessageRecordSet : IUnknown
{
    static constexpr IID kId{0x7E55C002, 0, 0, {}};

    virtual HRESULT GetCount(LONG* count) = 0;
    virtual HRESULT GetItem(LONG index, IMessageRecord** record) = 0;
};

struct IMessageDatabase : IUnknown
{
    static constexpr IID kId{0x7E55C003, 0, 0, {}};
    // Its name with the object broker.
    static constexpr GUID kObjectName{0x7E55C000, 0xDB, 0, {}};

    // The last argument of a query or look-up. The second is for readers that evaluate the conditions themselves.
    static constexpr LONG kUsualLimit = 256;
    static constexpr LONG kConditionalLimit = 258;

    virtual HRESULT Query(BSTR context, BSTR type, BSTR filter, LONG limit, IMessageRecordSet** records) = 0;
    // The first record of the context, or S_FALSE and null.
    virtual HRESULT Lookup(BSTR context, BSTR type, LONG limit, IMessageRecord** record) = 0;
};
