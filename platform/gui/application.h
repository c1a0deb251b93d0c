#pragma once
// The application object's services: ending the program and the default error report.
#include <QString>
#include <exception>
#include <functional>

namespace qv {

// Ends the event loop. Tests install a hook in its place.
void Terminate();
void SetTerminateHook(std::function<void()> hook);

// The text the default error report shows: the error's own text, with "." appended
// when its last character comes after "." in code order.
QString ErrorReportText(const QString& message);
// A plain message box with that text.
void DefaultErrorReport(const std::exception& e);

// Runs one event handler; an error nobody caught ends the handler there and reaches
// the default error report, and the program goes on.
template <class F> void RunHandler(F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        DefaultErrorReport(e);
    }
}

} // namespace qv
