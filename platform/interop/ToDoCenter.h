#pragma once

// The managed to-do centre: its window, its add/edit dialog and the view model behind both.

#include "platform/windows/Types.h"

#include <memory>

// The managed objects of a name and of a to-do. The view model copies what it is handed.
class ToDoMorvEntityWrapper;
class ToDoModelWrapper;

// One name of the company file as the window knows it. A text that is set is copied; null sets a null text.
class ToDoMorvEntity
{
public:
    ToDoMorvEntity();
    ~ToDoMorvEntity();
    ToDoMorvEntity(const ToDoMorvEntity&) = delete;
    ToDoMorvEntity& operator=(const ToDoMorvEntity&) = delete;

    void SetName(wchar_t* name);
    void SetFullName(wchar_t* fullName);
    void SetId(int id);
    void SetParentId(int parentId);
    void SetSubLevel(int subLevel);
    void SetPhone(wchar_t* phone);

    // Belongs to the entity.
    ToDoMorvEntityWrapper* GetWrapper() const;

private:
    std::unique_ptr<ToDoMorvEntityWrapper> m_wrapper;
};

// The window's own list of names, which a load fills.
class ToDoMorvEntityCollection
{
public:
    ToDoMorvEntityCollection();
    ~ToDoMorvEntityCollection();
    ToDoMorvEntityCollection(const ToDoMorvEntityCollection&) = delete;
    ToDoMorvEntityCollection& operator=(const ToDoMorvEntityCollection&) = delete;

    // Takes the entity, which was made with new.
    void Add(const ToDoMorvEntity* entity);
    // Whether an equal entity is already held: one of the same id.
    bool Find(const ToDoMorvEntity* entity) const;

    struct Contents;
    const Contents& Held() const { return *m_contents; }

private:
    std::unique_ptr<Contents> m_contents;
};

// One to-do of the host's list as the window knows it.
class ToDoModel
{
public:
    ToDoModel();
    ~ToDoModel();
    ToDoModel(const ToDoModel&) = delete;
    ToDoModel& operator=(const ToDoModel&) = delete;

    void SetId(int id);
    void SetDesc(wchar_t* description);
    void SetStatusId(bool done, bool inactive);
    void SetReminderDate(wchar_t* date);
    void SetNewToDoFields(int type, int priority, wchar_t* contact, wchar_t* time);

    // Belongs to the model.
    ToDoModelWrapper* GetWrapper() const;

private:
    std::unique_ptr<ToDoModelWrapper> m_wrapper;
};

// A handle onto the window's one view model. What it is handed is copied; the entity or model stays the caller's.
class ToDoCenterViewModel
{
public:
    void AddNewCustomer(ToDoMorvEntityWrapper* entity);
    void DeleteCustomer(ToDoMorvEntityWrapper* entity);
    void AddNewVendor(ToDoMorvEntityWrapper* entity);
    void DeleteVendor(ToDoMorvEntityWrapper* entity);
    void AddNewEmployee(ToDoMorvEntityWrapper* entity);
    void DeleteEmployee(ToDoMorvEntityWrapper* entity);

    void HandleToDoChangeNotification(ToDoModelWrapper* toDo);
    void HandleToDoDeleteNotification(ToDoModelWrapper* toDo);

    void DeleteToDo(char* first, char* second, char* third);
    void CoFileClosed();
    void SetDBConnectionString(wchar_t* connection);
};

// Hooks and unhooks the view model's events.
struct ToDoCenterViewModelEventWrapper
{
    static void InitializeViewModelEvents();
    static void CleanUpViewModelEvents();
};

// The three texts are the launch parameters that the window and the host's to-do command agree on.
struct ToDoCenterWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height, char* first, char* second, char* third);
    static void LaunchAddEditToDo(HWND parent, char* first, char* second, char* third);
    // The window's own text, which it frees.
    static char* GetLeadName(int lead);
    // False when the window refuses the to-do.
    static bool AddDynamicToDo(int type, int priority, wchar_t* summary, wchar_t* date, wchar_t* description);
};

// Each stores one callback; null clears it.
void RegisterForCustomerEntityLoadCommand(void (*callback)(ToDoMorvEntityCollection* collection));
void RegisterForVendorEntityLoadCommand(void (*callback)(ToDoMorvEntityCollection* collection));
void RegisterForEmployeeEntityLoadCommand(void (*callback)(ToDoMorvEntityCollection* collection));
void RegisterForToDoExecuteMorvCommand(void (*callback)(wchar_t* command));
void RegisterForToDoLoadMorvInformation(void (*callback)());
