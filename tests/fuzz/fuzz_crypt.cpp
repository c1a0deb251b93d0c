// Any text as a stored password: unscrambling either fails as a whole or gives one character
// per pair, which scrambles back to those pairs.
#include "app/crypt.h"
#include "platform/errors.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString stored = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    QString plain;
    try {
        plain = TCrypt::Desencripta(stored);
    } catch (const qv::ConvertError&) {
        return 0;
    }
    const qsizetype pairs = stored.size() / 2;
    if (plain.size() != pairs)
        qvfuzz::Fail("one character per pair");
    if (TCrypt::Encripta(plain) != stored.left(pairs * 2).toUpper())
        qvfuzz::Fail("round trip");
    return 0;
}
