#include "platform/host/FormStylesLib/SalesOrderStyle.h"

#include "standin/control/Calls.h"
#include "standin/control/FormStyles.h"
#include "standin/control/Locks.h"
#include "standin/control/NoCase.h"

#include <new>
#include <stdexcept>

namespace standin {

namespace {

struct FormStyles
{
    NoCaseMap<std::map<int, std::string>> columns;
};

} // namespace

void SetStyleColumn(const std::string& style, int field, const std::string& title)
{
    The<FormStyles>().columns[style][field] = title;
}

const std::map<int, std::string>* StyleColumns(const std::string& style)
{
    return FindNoCase(The<FormStyles>().columns, style.c_str());
}

std::optional<std::string> StyleColumn(const std::string& style, int field)
{
    const auto* columns = StyleColumns(style);
    if (!columns || !columns->count(field))
        return std::nullopt;
    return columns->at(field);
}

} // namespace standin

using namespace standin;

void ColumnField::SetTitle(const Util::TString& title, const FieldTextOptions&)
{
    m_title = title;
}

ColumnField* FieldManager::GetColumnFieldByID(int id)
{
    const auto found = m_columns.find(id);
    return found == m_columns.end() ? nullptr : &found->second;
}

void* SalesOrderStyle::operator new(std::size_t size)
{
    return ::operator new(size);
}

void SalesOrderStyle::operator delete(void* block)
{
    ::operator delete(block);
}

SalesOrderStyle::SalesOrderStyle(CCustomStyle*, FeatureType) {}

SalesOrderStyle::~SalesOrderStyle() = default;

bool SalesOrderStyle::Print(TEditHandle)
{
    return Ask("SalesOrderStyle::Print").Or(false);
}

bool SalesOrderStyle::m_Read(const char* name, bool, bool)
{
    m_fields.m_columns.clear();
    const auto* columns = name ? StyleColumns(name) : nullptr;
    if (Fails("SalesOrderStyle::m_Read", name) || !columns)
        return false;
    for (const auto& [id, title] : *columns)
        m_fields.m_columns[id].SetTitle(title.c_str(), {});
    return true;
}

bool SalesOrderStyle::m_LockStyleNList(void*)
{
    return !Fails("SalesOrderStyle::m_LockStyleNList") && AcquireLock(kStyleListLock);
}

void SalesOrderStyle::m_ReleaseStyleNListLock()
{
    ReleaseLock(kStyleListLock);
}

void SalesOrderStyle::m_Write(const char* name)
{
    if (Fails("SalesOrderStyle::m_Write", name))
        throw std::runtime_error("the template cannot be written");
    if (LockCount(kStyleListLock) == 0)
        throw std::logic_error("a template is written without the template list's lock");
    for (const auto& [id, field] : m_fields.m_columns)
        SetStyleColumn(name, id, field.GetTitle().c_str());
}
