// Any text as a date: IsDate agrees with the conversion, and a converted date prints back
// to a text that converts to the same date.
#include "platform/dates.h"
#include "platform/errors.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = (qv::SetDateSettings(), true);
    (void)once;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    QDate d;
    const bool ok = qv::TryStrToDate(text, d);
    if (ok != qv::IsDate(text))
        qvfuzz::Fail("IsDate disagrees with the conversion");
    if (!ok)
        return 0;
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        qvfuzz::Fail("an impossible date was accepted");
    QDate back;
    if (!qv::TryStrToDate(qv::DateToStr(d), back) || back != d)
        qvfuzz::Fail("a printed date does not convert back");
    return 0;
}
