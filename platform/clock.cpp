/*
 * Supplies the current time, from an installed function when one is set and from the system clock
 * otherwise.
 */
#include "platform/clock.h"

namespace qv {

namespace {
std::function<QDateTime()>& Source() {
    static std::function<QDateTime()> source;
    return source;
}
} // namespace

QDateTime Now() {
    // An empty function counts as no function and falls back to the system time.
    return Source() ? Source()() : QDateTime::currentDateTime();
}

QDate Today() {
    return Now().date();
}

void SetClock(std::function<QDateTime()> clock) {
    Source() = std::move(clock);
}

} // namespace qv
