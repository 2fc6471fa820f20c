#pragma once

// Facts about the company's trips outside the mileage window.
class CTripsUtil
{
public:
    // Whether the companion mobile app that records trips is switched off for the company.
    static bool IsTrackMileageMobileAppDisabled();
};
