#pragma once

// Opens the host's page of form templates to download; the choice is the host's.
void ELLaunchTemplatesPage(int choice);
