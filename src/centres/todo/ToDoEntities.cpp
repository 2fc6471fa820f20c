#include "src/centres/todo/ToDoEntities.h"

#include "src/foundation/Text.h"

namespace {

// A null text sets a null text.
void SetText(ToDoMorvEntity& entity, void (ToDoMorvEntity::*set)(wchar_t*), const char* text)
{
    const Bstr wide = text ? ToBstr(text) : Bstr();
    (entity.*set)(wide.Get());
}

} // namespace

std::unique_ptr<ToDoMorvEntity> MakeToDoEntity(const CName& name, EntityFields fields)
{
    auto entity = std::make_unique<ToDoMorvEntity>();
    SetText(*entity, &ToDoMorvEntity::SetName, name.GetName(nullptr, NameModType::Plain));
    if (fields.fullName)
        SetText(*entity, &ToDoMorvEntity::SetFullName, name.GetQualifiedName());
    entity->SetId(name.GetRecNum());
    if (fields.phone)
        SetText(*entity, &ToDoMorvEntity::SetPhone, name.GetTel1());
    if (fields.family)
    {
        entity->SetParentId(name.GetParent().GetRecNum());
        entity->SetSubLevel(name.GetSubLevel());
    }
    return entity;
}
