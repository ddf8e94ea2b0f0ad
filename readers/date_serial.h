#pragma once
// The calendar date of a spreadsheet's day number (its serial), in either date system.
#include <cstdint>

#include "readers/number_format.h"

struct SerialDate {
    int year;
    int month;    // 1 to 12
    int day;      // 1 to 31; 0 for serial 0 of the 1900 system, "1900-01-00"
    int weekday;  // 0 Sunday to 6 Saturday, as the spreadsheet counts them
};

// The first serial past 9999-12-31, the last day a spreadsheet shows.
inline constexpr std::int64_t kLastSerial1900 = 2958466;
inline constexpr std::int64_t kLastSerial1904 = kLastSerial1900 - 1462;

constexpr std::int64_t LastSerial(DateSystem system) {
    return system == DateSystem::k1900 ? kLastSerial1900 : kLastSerial1904;
}

// REQUIRES: 0 <= serial < LastSerial(system)
SerialDate DateOfSerial(std::int64_t serial, DateSystem system);
