#pragma once

// The print calibration: offsets in millimetres and the vertical stretch (0 counts as 1.0).
struct PrintHoseiInfo
{
    float YokoHosei = 0;
    float TateHosei = 0;
    float NobiHosei = 0;
};
