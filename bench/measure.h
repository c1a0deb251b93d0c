#pragma once
// What the benchmarks measure besides the actions themselves: the time of a plain read of
// the whole file, and the resident memory of this process.
#include <QString>
#include <vector>

namespace qvbench {

// Reads the whole file once, front to back in 128 KiB blocks into one buffer, as
// `cat FILE > /dev/null` does; returns the seconds it took. Raises nothing: a file that
// cannot be read gives a negative time.
double ReadWholeFile(const QString& path);

// A value of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long StatusKb(const char* key);

// Sets the peak resident size back to the current one (writing "5" to /proc/self/clear_refs,
// Linux 4.0 and later); false when the system does not allow it.
bool ResetPeak();

double Median(std::vector<double> values);

} // namespace qvbench
