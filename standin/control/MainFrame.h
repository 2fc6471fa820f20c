#pragma once

namespace standin {

// What super-max mode gives the front form: the height of the bars that the main frame hides.
inline constexpr int kMainFrameBars = 120;

struct MainFrame
{
    bool superMax = false;
};

} // namespace standin
