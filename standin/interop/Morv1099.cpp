#include "platform/interop/Morv1099.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Calls.h"
#include "standin/control/Windows.h"
#include "standin/control/Wizard1099.h"

using namespace standin;

void Managed1099Items::Add(std::shared_ptr<Managed1099Item> item)
{
    ++held[item->recNum];
    items.push_back(std::move(item));
}

void Managed1099Items::Put(std::shared_ptr<Managed1099Item> item)
{
    if (held.contains(item->recNum))
        for (auto& kept : items)
            if (kept->recNum == item->recNum)
                return void(kept = std::move(item));
    Add(std::move(item));
}

void Managed1099Items::Remove(int recNum)
{
    if (held.erase(recNum))
        std::erase_if(items, [&](const auto& item) { return item->recNum == recNum; });
}

void Managed1099Items::Clear()
{
    items.clear();
    held.clear();
}

namespace standin {

std::string Text(const Managed1099Item& item, std::string_view field)
{
    const auto found = item.texts.find(field);
    return found == item.texts.end() ? std::string() : AnsiFromWide(found->second);
}

double Number(const Managed1099Item& item, std::string_view field)
{
    const auto found = item.numbers.find(field);
    return found == item.numbers.end() ? 0.0 : found->second;
}

} // namespace standin

Managed1099Handle::Managed1099Handle() : m_item(std::make_shared<Managed1099Item>()) {}

Managed1099Handle::Managed1099Handle(std::shared_ptr<Managed1099Item> item) : m_item(std::move(item)) {}

Managed1099Handle::~Managed1099Handle() = default;

void Managed1099Handle::SetRecNum(int recNum)
{
    m_item->recNum = recNum;
}

int Managed1099Handle::GetRecNum() const
{
    return m_item->recNum;
}

void Managed1099Handle::SetText(const char* field, BSTR text)
{
    m_item->texts[field] = text ? text : L"";
}

BSTR Managed1099Handle::GetText(const char* field) const
{
    const auto found = m_item->texts.find(std::string_view(field));
    return SysAllocString(found == m_item->texts.end() ? L"" : found->second.c_str());
}

void Managed1099Handle::SetNumber(const char* field, double value)
{
    m_item->numbers[field] = value;
}

double Managed1099Handle::GetNumber(const char* field) const
{
    return Number(*m_item, field);
}

template <class Item>
Managed1099Collection<Item>::Managed1099Collection(std::shared_ptr<Managed1099Items> items) : m_items(std::move(items))
{
}

template <class Item>
int Managed1099Collection<Item>::GetCount() const
{
    return static_cast<int>(m_items->items.size());
}

template <class Item>
std::unique_ptr<Item> Managed1099Collection<Item>::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return std::make_unique<Item>(m_items->items[static_cast<std::size_t>(index)]);
}

// The collection keeps a copy, so that the caller may change or destroy the item.
template <class Item>
void Managed1099Collection<Item>::Add(const Item* item)
{
    if (item)
        m_items->Add(std::make_shared<Managed1099Item>(*item->Managed()));
}

template <class Item>
bool Managed1099Collection<Item>::Find(const Item* item) const
{
    return item && m_items->held.contains(item->GetRecNum());
}

template <class Item>
void Managed1099Collection<Item>::ClearAll()
{
    Record("Managed1099Collection::ClearAll");
    m_items->Clear();
}

template class Managed1099Collection<MorvVendor>;
template class Managed1099Collection<Morv1099Vendor>;
template class Managed1099Collection<Morv1099Account>;
template class Managed1099Collection<Morv1099Threshold>;

namespace {

void PutCopy(const std::shared_ptr<Managed1099Items>& items, const Managed1099Handle* item)
{
    if (item)
        items->Put(std::make_shared<Managed1099Item>(*item->Managed()));
}

} // namespace

void Morv1099ViewModel::SetReportData(std::string report)
{
    Record("Morv1099ViewModel::SetReportData", report);
}

void Morv1099ViewModel::ReloadAccountData()
{
    Record("Morv1099ViewModel::ReloadAccountData");
}

void Morv1099ViewModel::ReloadAllAccountData()
{
    Record("Morv1099ViewModel::ReloadAllAccountData");
}

void Morv1099ViewModel::AddNewAccntToAllAccounts(Morv1099AccountWrapper* account)
{
    Record("Morv1099ViewModel::AddNewAccntToAllAccounts", account ? account->GetRecNum() : 0);
    PutCopy(The<Wizard1099>().allAccounts, account);
}

void Morv1099ViewModel::DeleteAccountFromAllAccounts(LONG recNum)
{
    Record("Morv1099ViewModel::DeleteAccountFromAllAccounts", recNum);
    The<Wizard1099>().allAccounts->Remove(recNum);
}

void Morv1099ViewModel::AddNewVendor(Morv1099VendorWrapper* vendor)
{
    Record("Morv1099ViewModel::AddNewVendor", vendor ? vendor->GetRecNum() : 0);
    PutCopy(The<Wizard1099>().vendors1099, vendor);
}

void Morv1099ViewModel::DeleteVendor(LONG recNum)
{
    Record("Morv1099ViewModel::DeleteVendor", recNum);
    The<Wizard1099>().vendors1099->Remove(recNum);
}

void Morv1099ViewModel::AddVendorInSelect1099VendorsScreen(MorvVendorWrapper* vendor)
{
    Record("Morv1099ViewModel::AddVendorInSelect1099VendorsScreen", vendor ? vendor->GetRecNum() : 0);
    PutCopy(The<Wizard1099>().vendors, vendor);
}

void Morv1099ViewModel::DeleteVendorInSelect1099VendorsScreen(LONG recNum)
{
    Record("Morv1099ViewModel::DeleteVendorInSelect1099VendorsScreen", recNum);
    The<Wizard1099>().vendors->Remove(recNum);
}

void Morv1099ViewModel::NotifyReportRefresh()
{
    Record("Morv1099ViewModel::NotifyReportRefresh");
}

Morv1099ModelEventWrapper::Morv1099ModelEventWrapper()
{
    Record("Morv1099ModelEventWrapper");
}

HWND Morv1099WizardWindow::Launch(HWND parent, int x, int y, int width, int height, int screen, Form1099TypeTag flow)
{
    const HWND window = LaunchWindow("Morv1099WizardWindow::Launch", parent, x, y, width, height, screen, flow);
    if (window)
        The<Wizard1099>().running = true;
    return window;
}

void Morv1099WizardWindow::RestoreVendorData()
{
    Record("Morv1099WizardWindow::RestoreVendorData");
}

bool Morv1099WizardWindow::GetRunStatus()
{
    return The<Wizard1099>().running;
}

void RegisterForMorvVendorLoadCommand(void (*callback)(MorvVendorCollection*))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorvVendorUpdateCommand(void (*callback)(MorvVendorCollection*))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorv1099VendorLoadCommand(void (*callback)(Morv1099VendorCollection*))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorv1099VendorUpdateCommand(void (*callback)(Morv1099VendorCollection*))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorv1099AccountLoadCommand(void (*callback)(Morv1099AccountCollection*))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorv1099AccountUpdateCommand(void (*callback)(Morv1099AccountCollection*))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorv1099ThresholdLoadCommand(void (*callback)(Morv1099ThresholdCollection*))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorv1099ThresholdUpdateCommand(void (*callback)(Morv1099ThresholdCollection*))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorvAccountLoadCommand(void (*callback)(MorvAccountCollection*))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorvAccountUpdateCommand(void (*callback)(MorvAccountCollection*))
{
    RegisterCallback(__func__, callback);
}
