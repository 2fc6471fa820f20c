#pragma once

// The skin toolkit's DPI helper: one for the process, which XTPDpiHelper gives. Its initialisation is built into the
// bridge, which reads the screen's DPI and its own switch that blocks scaling, once.

class CXTPDpi
{
public:
    static constexpr int m_iDefaultDpi = 96;

    // Does nothing after the first call. The bridge defines and exports it.
    __attribute__((visibility("default"))) void _Init();

    bool IsDpiBlocked() const { return m_bBlocked != 0; }
    int GetDPIX() const { return m_iDpiX; }
    int GetDPIY() const { return m_iDpiY; }

private:
    int m_bInitialized = 0;
    int m_bBlocked = 0;
    int m_iDpiX = m_iDefaultDpi;
    int m_iDpiY = m_iDefaultDpi;
};

// Never null.
CXTPDpi* XTPDpiHelper();
