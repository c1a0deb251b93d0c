#pragma once
// The system clock, replaceable by tests.
#include <QDate>
#include <QDateTime>
#include <functional>

namespace qv {

QDateTime Now();
QDate Today();
// Tests fix the time; an empty function restores the system clock.
void SetClock(std::function<QDateTime()> clock);

} // namespace qv
