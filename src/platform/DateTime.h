// The current date and time, as OLE Automation date values and as the user's text.
#pragma once

#include <string>

namespace zentrix {

// Now as an OLE Automation date: days since 30 December 1899, the time of day as the fraction.
double NowAsOleDate();

// The date part of an OLE date as the user's short date, and the time part as the user's time.
std::string FormatShortDate(double oleDate);
std::string FormatTimeOfDay(double oleTime);

}  // namespace zentrix
