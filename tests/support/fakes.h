#pragma once
// Test doubles for the program's outside effects, and a fixture that runs the windows
// against a temporary program folder.
#include "tests/support/seamfakes.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <span>

class QLabel;

namespace qvtest {

// A temporary program folder for the files beside the executable.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString path(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// The whole program's windows, created as at start, over a temporary folder.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ProgramFolder folder;
    FakeDialogs dialogs;
    FakeOpener opener;
    int terminated = 0;
};

// The windows visible now, by object name, in creation order.
QStringList VisibleWindows();

// Runs action once the next modal window is active, e.g. to press its buttons and close it.
void WhenModal(std::function<void(QWidget*)> action);

// What a help window was handed, caught while it was up.
struct ShownHelp {
    QString title;
    QString text; // as the memo shows it: each CR LF as one line break
    QWidget* owner = nullptr;
};
// Runs open, which must bring up a help window, and closes that window again.
ShownHelp CatchHelp(const std::function<void()>& open);

// The pointer entering a control, and moving over an area, as a window's status strip sees it.
void PointerEnters(QWidget* control);
void PointerMoves(QWidget* area);

// A control's status-strip hint.
struct ExpectedHint {
    QWidget* control;
    QString text;
};
// Each hint shows in the strip as the pointer enters its control, and moving over any of
// the clearing areas empties the strip again.
void ExpectHintsClearedOver(const QLabel* strip, std::span<const ExpectedHint> hints,
                            std::span<QWidget* const> clearers);

// A one-use window opened the way the program opens them: created over owner, prepared,
// shown modally with body run while it is up and active, closed if body left it open,
// destroyed.
template <class W>
void UseModal(QWidget* owner, const std::function<void(W*)>& body,
              const std::function<void(W*)>& before = {}) {
    auto* w = new W(owner);
    if (before)
        before(w);
    bool ran = false;
    WhenModal([&](QWidget*) {
        ran = true;
        // Focus checks need the window to be the active one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        body(w);
        if (w->isVisible())
            w->Close();
    });
    w->ShowModal();
    delete w;
    EXPECT_TRUE(ran);
}

} // namespace qvtest
