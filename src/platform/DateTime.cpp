// Dates: local time to OLE Automation dates and back into the user's formats.
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace zentrix {

namespace {

// Days from 1899-12-30 to the civil date (proleptic Gregorian).
double DaysFromEpoch(int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  sys_days date = std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
  sys_days epoch = std::chrono::year{1899} / December / 30;
  return static_cast<double>((date - epoch).count());
}

std::tm TmFromOle(double ole) {
  using namespace std::chrono;
  double days = std::floor(ole);
  double seconds = std::nearbyint((ole - days) * 86400.0);
  if (seconds >= 86400.0) {
    days += 1;
    seconds -= 86400.0;
  }
  sys_days epoch = std::chrono::year{1899} / December / 30;
  year_month_day ymd{epoch + std::chrono::days{static_cast<long>(days)}};
  std::tm tm{};
  tm.tm_year = static_cast<int>(ymd.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
  int s = static_cast<int>(seconds);
  tm.tm_hour = s / 3600;
  tm.tm_min = (s / 60) % 60;
  tm.tm_sec = s % 60;
  return tm;
}

std::string Format(const std::tm& tm, const char* pattern) {
  char buffer[64];
  size_t n = std::strftime(buffer, sizeof buffer, pattern, &tm);
  return std::string(buffer, n);
}

}  // namespace

double NowAsOleDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  double days = DaysFromEpoch(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                              static_cast<unsigned>(local.tm_mday));
  return days + (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

std::string FormatShortDate(double oleDate) {
  if (!std::isfinite(oleDate) || std::fabs(oleDate) > 2.0e6)
    return "?";
  return Format(TmFromOle(oleDate), "%x");
}

std::string FormatTimeOfDay(double oleTime) {
  if (!std::isfinite(oleTime) || std::fabs(oleTime) > 2.0e6)
    return "?";
  return Format(TmFromOle(oleTime), "%X");
}

}  // namespace zentrix
