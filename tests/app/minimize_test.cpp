#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/frmpassword.h"
#include "archive/frmdatabase.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmimpostacampi.h"
#include "archive/frmmenuimpostazioni.h"
#include "lists/frmmenuriepilogo.h"
#include "tests/support/fakes.h"

#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace qvtest;

namespace {

class Minimize : public FormsTest {};

// A minimize asked for by the program, and one that the window manager makes (it reaches the
// window as a state change of the window system, after the fact).
struct Way {
    const char* name;
    void (*minimize)(QWidget*);
};
const Way kWays[] = {
    {"by the program", [](QWidget* w) { w->showMinimized(); }},
    {"by the window manager",
     [](QWidget* w) {
         w->windowHandle()->setWindowStates(Qt::WindowMinimized);
         QCoreApplication::processEvents();
     }},
};

void ExpectComesBack(QWidget* w, const Way& way, const char* name) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << name;
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint) << name;
    const QRect before = w->geometry();
    way.minimize(w);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isMinimized()) << name << ", " << way.name;
    EXPECT_FALSE(w->windowHandle()->windowStates() & Qt::WindowMinimized)
        << name << ", " << way.name;
    EXPECT_TRUE(w->isVisible()) << name << ", " << way.name;
    // The offscreen platform pushes a window that lies partly off its small screen back onto
    // it at every change of state (an X window manager leaves it where it is): such a window
    // keeps its size.
    if (w->screen()->geometry().contains(before))
        EXPECT_EQ(w->geometry(), before) << name << ", " << way.name;
    else
        EXPECT_EQ(w->size(), before.size()) << name << ", " << way.name;
    EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << name << ", " << way.name;
}

// Every window with a fixed frame, opened the way the program opens it: the two password
// windows as main windows, the others modally over the window that opens them.
TEST_F(Minimize, AFixedWindowComesStraightBackAsItWas) {
    const auto atStart = [] {
        frmAvvio->Show();
        frmPassword->Hide();
    };
    const auto inEditor = [] {
        frmDatabase->Show();
        frmPassword->Hide();
    };
    struct Case {
        const char* name;
        std::function<void()> caller;
        std::function<void()> open;
        QWidget* (*mainWindow)(); // null for a one-use window, caught while it is up
    };
    const Case cases[] = {
        {"password", [] {}, [] {}, []() -> QWidget* { return frmPassword; }},
        {"change password", [] {}, [] { frmPassword->ui.btnCambiaPassword->click(); },
         []() -> QWidget* { return frmCambiaPassword; }},
        {"information", atStart, [] { frmAvvio->ui.imgInfo->click(); }, nullptr},
        {"credits", atStart, [] { frmAvvio->ui.imgCopyright->click(); }, nullptr},
        {"help", atStart, [] { frmAvvio->ui.imgGuida->click(); }, nullptr},
        {"record print", inEditor, [] { frmDatabase->ui.cmdStampa->click(); }, nullptr},
        {"record preview", inEditor, [] { frmDatabase->ui.cmdAnteprima->click(); }, nullptr},
        {"search", inEditor, [] { frmDatabase->ui.cmdTrova->click(); }, nullptr},
        {"flagged list", inEditor, [] { frmDatabase->ui.cmdSegnalati->click(); }, nullptr},
        {"export", inEditor, [] { frmDatabase->ui.cmdEsporta->click(); }, nullptr},
        {"attachments", inEditor, [] { frmDatabase->ui.cmdFile->click(); }, nullptr},
        {"date picker", inEditor, [] { QTest::keyClick(frmDatabase->ui.txtData, Qt::Key_Space); },
         nullptr},
    };
    for (const Way& way : kWays) {
        for (const Case& c : cases) {
            TearDown();
            SetUp();
            c.caller();
            if (c.mainWindow) {
                c.open();
                ExpectComesBack(c.mainWindow(), way, c.name);
                continue;
            }
            bool caught = false;
            WhenModal([&](QWidget* w) {
                caught = true;
                ExpectComesBack(w, way, c.name);
                // Still the modal window: its own button still ends it.
                EXPECT_EQ(QApplication::activeModalWidget(), w) << c.name << ", " << way.name;
                static_cast<qv::TForm*>(w)->Close();
            });
            c.open();
            EXPECT_TRUE(caught) << c.name << ", " << way.name;
        }
    }
}

// The maximized main windows have their minimize button and keep it working.
TEST_F(Minimize, AMaximizedMainWindowStaysMinimized) {
    frmPassword->Hide();
    for (qv::TForm* w :
         std::initializer_list<qv::TForm*>{frmAvvio, frmDatabase, frmMenuImpostazioni,
                                           frmImpostaAvvio, frmImpostaCampi, frmMenuRiepilogo}) {
        const char* name = w->metaObject()->className();
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint) << name;
        w->Show();
        for (const Way& way : kWays) {
            way.minimize(w);
            QCoreApplication::processEvents();
            EXPECT_TRUE(w->isMinimized()) << name << ", " << way.name;
            w->Show();
            EXPECT_FALSE(w->isMinimized()) << name;
        }
        w->Hide();
    }
}

} // namespace
