#include "platform/gui/opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace qv {

namespace {

// No shell is involved: the text reaches the desktop's opener as one URL, so nothing in
// a path or link can run a command.
class DesktopOpener final : public OpenerBackend {
public:
    void Open(const QString& argument) override
    {
        QString target = argument;
        if (target.size() >= 2 && target.startsWith(QLatin1Char('"')) &&
            target.endsWith(QLatin1Char('"')))
            target = target.mid(1, target.size() - 2);
        QUrl url;
        if (target.startsWith(QLatin1Char('/')))
            url = QUrl::fromLocalFile(target);
        else
            url = QUrl(target, QUrl::TolerantMode);
        QDesktopServices::openUrl(url);
    }
};

OpenerBackend*& Current()
{
    static OpenerBackend* current = nullptr;
    return current;
}

} // namespace

void SetOpenerBackend(OpenerBackend* backend) { Current() = backend; }

void SystemOpen(const QString& argument)
{
    static DesktopOpener real;
    (Current() ? *Current() : real).Open(argument);
}

} // namespace qv
