// Dates and times of day as text in the user's own formats.
#pragma once

#include <string>

namespace zentrix {

// A calendar date as the user's short date (month 1 to 12), and a time of day as the user's time.
std::string FormatShortDate(int year, int month, int day);
std::string FormatTimeOfDay(int hour, int minute, int second);

}  // namespace zentrix
