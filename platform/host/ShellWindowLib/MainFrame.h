#pragma once

// The host's main frame.
class CMainFrame
{
public:
    // In super-max mode the front form takes the room of the frame's own bars. The mode's kind is the host's.
    void SuperMaxMode(bool on, int kind);
};

CMainFrame* UIGetMainFrame();
