#pragma once

// The print template of a sales-order form, read from and written to the template list by name.

#include "platform/host/EditListLib/FeatureType.h"
#include "platform/host/FormStylesLib/FormStyle.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <cstddef>
#include <map>

class CCustomStyle;

class PrintGeneric
{
public:
    virtual ~PrintGeneric() = default;
};

// How a field takes its text; the bridge passes zeros.
struct FieldTextOptions
{
    int flags = 0;
    int position = 0;
};

// A column of the form's item table.
class ColumnField
{
public:
    const Util::TString& GetTitle() const { return m_title; }
    void SetTitle(const Util::TString& title, const FieldTextOptions& options);

private:
    Util::TString m_title;
};

class FieldManager
{
public:
    // The host's column field ids.
    static constexpr int kOrderedColumn = 138;
    static constexpr int kBackorderedColumn = 139;

    // Null when the template has no such column.
    ColumnField* GetColumnFieldByID(int id);

private:
    friend class SalesOrderStyle;

    std::map<int, ColumnField> m_columns;
};

class SalesOrderStyle : public CFormStyle, public PrintGeneric
{
public:
    // The host's form styles come from its own heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block);

    SalesOrderStyle(CCustomStyle* style, FeatureType feature);
    ~SalesOrderStyle() override;

    bool Print(TEditHandle transaction) override;

    // Reads the template of that name; false when there is none.
    bool m_Read(const char* name, bool withFields, bool withColumns);
    // The lock on the template list, which a write needs.
    bool m_LockStyleNList(void* holder);
    void m_ReleaseStyleNListLock();
    // Throws when the template cannot be written.
    void m_Write(const char* name);
    FieldManager* GetFieldManager() { return &m_fields; }

private:
    FieldManager m_fields;
};
