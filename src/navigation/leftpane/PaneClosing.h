#pragma once

// Tells the pane that the company's data is about to close. Given to the open file's manager, which calls it.
void OnLeftNavDataAboutToClose();
