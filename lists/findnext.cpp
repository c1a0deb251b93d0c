/*
 * Finds the next line holding a key, lower-casing only A-Z of each line, and walks the lines round
 * from the top or from the current line.
 */
#include "lists/findnext.h"

#include "platform/text.h"

#include <algorithm>

namespace qv {

QString FindKey(const QString& typed) {
    return LowerCaseAZ(typed);
}

int FindNext(const QStringList& lines, int current, const QString& key, const QString& lastKey) {
    const int n = static_cast<int>(lines.size());
    if (n == 0 || key.isEmpty())
        return -1;
    auto hit = [&](int i) { return LowerCaseAZ(lines.at(i)).contains(key); };
    int start = 0;
    if (key != lastKey) {
        if (hit(0))
            return 0;
    } else {
        start = std::clamp(current, 0, n - 1);
    }
    int i = start;
    do {
        i = (i + 1) % n;
        if (hit(i))
            return i;
    } while (i != start);
    return -1;
}

} // namespace qv
