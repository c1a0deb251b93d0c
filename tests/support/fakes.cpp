/*
 * Implements the shared test support: a temporary program folder, a fixture that builds and shows
 * the program's windows and counts termination instead of acting on it, and helpers that drive
 * modal windows and pointer events. The modal helpers poll from the event loop, so they must be
 * armed before the call that opens the window blocks.
 */
#include "tests/support/fakes.h"

#include "app/forms.h"
#include "app/frmguida.h"
#include "platform/appfolder.h"
#include "platform/gui/application.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace qvtest {

ProgramFolder::ProgramFolder() {
    qv::SetAppFolder(m_dir.path());
}
ProgramFolder::~ProgramFolder() {
    qv::SetAppFolder(QString());
}

QString ProgramFolder::path(const QString& name) const {
    return m_dir.filePath(name);
}

void ProgramFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ProgramFolder::read(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ProgramFolder::exists(const QString& name) const {
    return QFile::exists(path(name));
}

void FormsTest::SetUp() {
    terminated = 0;
    // Termination only bumps the counter, so a test can check that it happened and keep running.
    qv::SetTerminateHook([this] { ++terminated; });
    qv::CreateForms();
    qv::ShowMainForm();
}

void FormsTest::TearDown() {
    qv::DestroyForms();
    qv::SetTerminateHook({});
}

QStringList VisibleWindows() {
    QStringList names;
    // Only windows whose object name starts with Tfrm count, which leaves out other top-level
    // widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName().startsWith(QLatin1String("Tfrm")))
            names << w->objectName();
    return names;
}

void WhenModal(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    // Every 10 ms the timer looks for an active modal window; it stops and schedules its own
    // deletion before running action, so action runs once. Until a modal window shows, it keeps
    // polling.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

ShownHelp CatchHelp(const std::function<void()>& open) {
    ShownHelp shown;
    bool caught = false;
    // Armed before open, because open does not return while the help window is up.
    WhenModal([&](QWidget* modal) {
        auto* help = qobject_cast<TfrmGuida*>(modal);
        ASSERT_NE(help, nullptr);
        caught = true;
        shown.title = help->ui.lblTitolo->text();
        shown.text = help->ui.txtGuida->toPlainText();
        shown.owner = help->parentWidget();
        help->Close();
    });
    open();
    EXPECT_TRUE(caught);
    return shown;
}

void PointerEnters(QWidget* control) {
    // Sent directly, so the control has handled it before the strip is checked.
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(control, &e);
}

void PointerMoves(QWidget* area) {
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
}

void ExpectHintsClearedOver(const QLabel* strip, std::span<const ExpectedHint> hints,
                            std::span<QWidget* const> clearers) {
    for (const ExpectedHint& h : hints) {
        for (QWidget* area : clearers) {
            // The control is entered afresh before each area, so every area is checked against a
            // hint that is showing.
            PointerEnters(h.control);
            EXPECT_EQ(strip->text(), h.text) << h.control->objectName().toStdString();
            PointerMoves(area);
            EXPECT_EQ(strip->text(), QString()) << area->objectName().toStdString();
        }
    }
}

} // namespace qvtest
