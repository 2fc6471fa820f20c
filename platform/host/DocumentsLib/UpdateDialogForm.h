#pragma once

// Tells the user how to find files that document management misses.
class UpdateDialogForm
{
public:
    UpdateDialogForm();
    UpdateDialogForm(const UpdateDialogForm&) = delete;
    UpdateDialogForm& operator=(const UpdateDialogForm&) = delete;
    ~UpdateDialogForm();

    void Display();
};
