#include "app/frmavvio.h"
#include "app/frmguida.h"
#include "app/frmpassword.h"
#include "app/helptexts.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

using namespace qvtest;

namespace {

const QColor kDarkBlue(0x00, 0x00, 0x8B);
const QColor kOrange(0xFF, 0xA5, 0x00);

// Whether the link text is drawn in this colour: the underline is solid, so some pixels
// carry it exactly.
bool DrawnIn(QWidget* link, const QColor& colour) {
    const QImage image = link->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

class HelpWindow : public FormsTest {
protected:
    // Opened as the callers open it, but shown without a modal loop so the test can act.
    TfrmGuida* Open(const qv::HelpTopic& topic) {
        auto* w = new TfrmGuida(frmAvvio);
        w->ui.lblTitolo->setText(topic.title);
        w->ui.txtGuida->setPlainText(topic.Text());
        w->Show();
        QApplication::processEvents();
        return w;
    }
    QString GuidePath() const {
        return QLatin1Char('"') + folder.path("Guida.pdf") + QLatin1Char('"');
    }
};

TEST_F(HelpWindow, ShowsItsOwnTopicReadOnlyAndScrollsALongText) {
    for (const qv::HelpTopic& topic : {qv::HelpAvvio(), qv::HelpRiepilogo()}) {
        TfrmGuida* w = Open(topic);
        EXPECT_EQ(w->ui.lblTitolo->text(), topic.title);
        // One empty line between paragraphs, as the text was handed over.
        EXPECT_EQ(w->ui.txtGuida->toPlainText(), topic.paragraphs.join(QStringLiteral("\n\n")));
        w->ui.txtGuida->setFocus();
        QTest::keyClicks(w->ui.txtGuida, QStringLiteral("xyz"));
        QTest::keyClick(w->ui.txtGuida, Qt::Key_Delete);
        EXPECT_EQ(w->ui.txtGuida->toPlainText(), topic.paragraphs.join(QStringLiteral("\n\n")));
        EXPECT_EQ(w->size(), QSize(670, 572));
        delete w;
    }
    // The twenty paragraphs of the overview do not fit: the memo scrolls, the window does not grow.
    TfrmGuida* w = Open(qv::HelpAvvio());
    EXPECT_GT(w->ui.txtGuida->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(w->ui.txtGuida->horizontalScrollBar()->maximum(), 0); // words wrap
    EXPECT_EQ(w->size(), QSize(670, 572));
    delete w;
}

TEST_F(HelpWindow, TheLinkAndItsIconOpenTheGuideBesideTheProgram) {
    TfrmGuida* w = Open(qv::HelpDatabase());
    for (QWidget* control :
         {static_cast<QWidget*>(w->ui.lnkWeb), static_cast<QWidget*>(w->ui.imgPDF)}) {
        opener.opened.clear();
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_EQ(opener.opened, QStringList{GuidePath()}) << control->objectName().toStdString();
        EXPECT_TRUE(DrawnIn(w->ui.lnkWeb, kDarkBlue));
        EXPECT_TRUE(w->isVisible()); // nothing reported, the window stays
    }
    EXPECT_TRUE(dialogs.shown.empty());
    delete w;
}

TEST_F(HelpWindow, TheLinkTurnsOrangeWhileTheButtonIsHeldOnTheTextOrTheIcon) {
    TfrmGuida* w = Open(qv::HelpDatabase());
    EXPECT_TRUE(DrawnIn(w->ui.lnkWeb, kDarkBlue));
    EXPECT_FALSE(DrawnIn(w->ui.lnkWeb, kOrange));
    for (QWidget* control :
         {static_cast<QWidget*>(w->ui.lnkWeb), static_cast<QWidget*>(w->ui.imgPDF)}) {
        QTest::mousePress(control, Qt::LeftButton);
        EXPECT_TRUE(DrawnIn(w->ui.lnkWeb, kOrange)) << control->objectName().toStdString();
        EXPECT_FALSE(DrawnIn(w->ui.lnkWeb, kDarkBlue));
        // Let go away from the control: the colour comes back and nothing is opened.
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(-20, -20));
        EXPECT_TRUE(DrawnIn(w->ui.lnkWeb, kDarkBlue)) << control->objectName().toStdString();
        EXPECT_FALSE(DrawnIn(w->ui.lnkWeb, kOrange));
    }
    EXPECT_TRUE(opener.opened.isEmpty());
    delete w;
}

TEST_F(HelpWindow, ChiudiEndsTheModalShowingAndTheCallerIsUnchanged) {
    frmAvvio->Show();
    frmPassword->Hide();
    auto* w = new TfrmGuida(frmAvvio);
    w->ui.lblTitolo->setText(qv::HelpImpostazioni().title);
    w->ui.txtGuida->setPlainText(qv::HelpImpostazioni().Text());
    bool wasModal = false;
    WhenModal([&](QWidget* modal) {
        wasModal = modal == w && w->IsModalRunning();
        w->close(); // no title-bar button: only Chiudi closes it
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        w->ui.btnChiudi->click();
    });
    w->ShowModal();
    delete w;
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
}

} // namespace
