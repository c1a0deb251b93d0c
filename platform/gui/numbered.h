#pragma once
// Controls numbered with two digits, as the windows name their rows of boxes (txtCampo01,
// txtCampo02, ...): found by name once, so no window lists them one by one.
#include <QObject>
#include <QString>
#include <array>
#include <cstddef>

namespace qv {

// prefix01 to prefixN among the children of parent; every one of them must exist.
template <class T, std::size_t N>
std::array<T*, N> NumberedChildren(const QObject* parent, const QString& prefix) {
    std::array<T*, N> found{};
    for (std::size_t i = 0; i < N; ++i) {
        found[i] = parent->findChild<T*>(prefix +
                                         QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        if (!found[i])
            qFatal("No control %s", qPrintable(prefix));
    }
    return found;
}

} // namespace qv
