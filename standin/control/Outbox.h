#pragma once

// The send-forms outbox window and the host's flows around it: what the window was last given and gives back, which
// flow runs, and what the view offers.
//
//     The<Outbox>().groupFlow = true;
//     The<Outbox>().edited = The<Outbox>().shown;

#include "platform/interop/SendForm.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct Outbox
{
    // The window: the rows and the value it was last given, and the rows it gives back.
    std::vector<SSendFormData> shown;
    std::optional<double> shownValue;
    std::vector<SSendFormData> edited;

    bool reminderFlow = false;
    bool groupFlow = false;
    bool quarnFeature = false; // bodies keep their HTML with the product's own service

    // The view.
    int attachmentType = 0;
    std::vector<std::string> fromList{"office@lindenfield.example", "billing@lindenfield.example"};
    std::string defaultWebMailFrom = "billing@lindenfield.example";

    // The transaction messages' configuration flags, by section and key.
    std::map<std::pair<std::string, std::string>, bool> configFlags;

    // The help address that the level-3 consent message was shown with.
    std::vector<std::string> consentShown;
    bool canShowCombineFtu = true;
    CRect ftuRect{10, 20, 310, 220};
};

} // namespace standin
