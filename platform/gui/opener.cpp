#include "platform/gui/opener.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace qv {

namespace {

// A URL scheme: a letter, then letters, digits, "+", "-" or ".", then ":". One letter
// alone is a drive name, not a scheme.
bool HasScheme(const QString& text) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 2)
        return false;
    auto isLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    if (!isLetter(text.at(0)))
        return false;
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = text.at(i);
        if (!isLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) &&
            c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

// The desktop's opener takes the URL as one argument, with no shell in between, so
// nothing in a path or link can run a command; the text stays Unicode all the way.
class DesktopOpener final : public OpenerBackend {
public:
    void Open(const QString& argument) override {
        const QUrl url = OpenerTarget(argument);
        if (url.isValid() && !url.isEmpty())
            QDesktopServices::openUrl(url);
    }
};

OpenerBackend*& Current() {
    static OpenerBackend* current = nullptr;
    return current;
}

} // namespace

QUrl OpenerTarget(const QString& argument) {
    const QChar quote(QLatin1Char('"'));
    const bool quoted =
        argument.size() >= 2 && argument.startsWith(quote) && argument.endsWith(quote);
    const QString text = quoted ? argument.mid(1, argument.size() - 2) : argument;
    if (text.isEmpty())
        return QUrl();
    if (text.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(text);
    if (HasScheme(text))
        return QUrl(text, QUrl::TolerantMode);
    // A relative path is taken from the current folder, as a command would take it.
    if (quoted)
        return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
    return QUrl::fromUserInput(text);
}

void SetOpenerBackend(OpenerBackend* backend) {
    Current() = backend;
}

void SystemOpen(const QString& argument) {
    static DesktopOpener real;
    (Current() ? *Current() : real).Open(argument);
}

} // namespace qv
