#include "readers/date_serial.h"

namespace {

// Days from 1970-01-01 to the proleptic Gregorian date (the usual era arithmetic).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, SerialDate& date) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    date.day = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    date.month = int(shifted < 10 ? shifted + 3 : shifted - 9);
    date.year = int(yearOfEra + era * 400 + (date.month <= 2));
}

}  // namespace

SerialDate DateOfSerial(std::int64_t serial, DateSystem system) {
    SerialDate date{};
    if (system == DateSystem::k1904) {
        const std::int64_t days = DaysFromCivil(1904, 1, 1) + serial;
        CivilFromDays(days, date);
        date.weekday = int(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
        return date;
    }
    // The 1900 system counts 1900 as a leap year: serial 60 is its 29th of February, and
    // its weekdays before the 1st of March are one off, as the spreadsheet has them.
    date.weekday = int((serial + 6) % 7);
    if (serial == 0) {
        date = {1900, 1, 0, date.weekday};
    } else if (serial == 60) {
        date = {1900, 2, 29, date.weekday};
    } else {
        const int weekday = date.weekday;
        CivilFromDays(DaysFromCivil(1899, 12, serial < 60 ? 31 : 30) + serial, date);
        date.weekday = weekday;
    }
    return date;
}
