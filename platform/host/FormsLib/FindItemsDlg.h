#pragma once

// The host's dialog in which the user looks items up and chooses some.

#include <vector>

class CFindItemsDlg
{
public:
    // The host's result of a confirmed choice.
    static constexpr int kChosen = 51;

    explicit CFindItemsDlg(bool multipleChoice);

    // Shows it for a form of that transaction type; kChosen when the user confirmed.
    int DoModal(int transactionType);
    // Item record numbers, in the order the user chose them.
    const std::vector<int>& GetSelectedItemsList() const { return m_selected; }

    // The site whose stock the dialog shows, with several sites in use; 0 for all.
    int m_site = 0;

private:
    bool m_multipleChoice;
    std::vector<int> m_selected;
};
