/*
 * Ends the program through a replaceable hook and turns a caught exception into the text of a
 * plain message box.
 */
#include "platform/gui/application.h"

#include "platform/errors.h"
#include "platform/gui/dialogs.h"

#include <QCoreApplication>

namespace qv {

namespace {
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void Terminate() {
    if (Hook())
        Hook()();
    else
        QCoreApplication::quit();
}

void SetTerminateHook(std::function<void()> hook) {
    Hook() = std::move(hook);
}

QString ErrorReportText(const QString& message) {
    // "Disk full" gains a "."; "Done." and "Failed!" stay as they are, because "!" comes before
    // ".".
    if (!message.isEmpty() && message.back().unicode() > QLatin1Char('.').unicode())
        return message + QLatin1Char('.');
    return message;
}

void DefaultErrorReport(const std::exception& e) {
    const auto* own = dynamic_cast<const Error*>(&e);
    // Other exceptions' text is read as local 8-bit.
    const QString text = own ? own->message() : QString::fromLocal8Bit(e.what());
    ShowMessage(ErrorReportText(text));
}

} // namespace qv
