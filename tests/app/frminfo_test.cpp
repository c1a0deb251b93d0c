/*
 * Checks the information window and the credits window through the shared forms fixture. The
 * fixture's fake opener records what a link would open, and its WhenModal hook acts while a window
 * is shown modally. One table-driven test drives the address label and the icon beside it the same
 * way in both windows: colour at rest and while pressed, a pointing-hand cursor, and opening only
 * on a release over the control. The other tests fix the mail link and label texts, match the
 * credits caption to the report authors, close both windows with Chiudi, and pin the information
 * window's geometry.
 */
#include "app/frminfo.h"
#include "app/frmsplash.h"
#include "platform/report.h"
#include "tests/support/fakes.h"

#include <QTest>
#include <memory>

using namespace qvtest;

namespace {

// The link colour at rest, compared through the label's palette rather than drawn pixels.
const QColor kDarkBlue(0x00, 0x00, 0x8B);
// The link colour while the mouse button is held on the label or its icon.
const QColor kOrange(0xFF, 0xA5, 0x00);

// The opener receives the mail link wrapped in double quotes, while the web address reaches it
// unquoted; MailLinkEncodesSubjectAndBody checks the same link without the quotes.
const QString kMailArgument = QStringLiteral(
    "\"mailto:quorvane@example.com?subject=Software%20Quorvane&body=Salve,%20desidererei%20"
    "avere%20le%20seguenti%20informazioni%20sul%20software%20in%20oggetto:\"");
const QString kWebArgument = QStringLiteral("https://www.example.com/quorvane");

// Reads the WindowText role of the label's own palette, so these checks only see the colour when
// it is set there.
QColor LinkColour(const QLabel* link) {
    return link->palette().color(QPalette::WindowText);
}

class InfoWindows : public FormsTest {};

// The link text and the icon beside it are one link: pressing either turns the text orange
// until the button is released, and a click opens the same thing.
TEST_F(InfoWindows, LinkAndIconBehaveAlike) {
    // credits picks the credits window over the information window, onIcon clicks the icon instead
    // of the address label, and argument is the single string the opener must record.
    struct Case {
        const char* name;
        bool credits;
        bool onIcon;
        QString argument;
    } cases[] = {
        {"mail address", false, false, kMailArgument},
        {"mail icon", false, true, kMailArgument},
        {"web address", true, false, kWebArgument},
        {"web icon", true, true, kWebArgument},
    };
    for (const Case& c : cases) {
        opener.opened.clear();
        // Only one of the two windows is built per case; the other pointer stays empty, and
        // whichever exists is destroyed at the end of the iteration.
        std::unique_ptr<TfrmInfo> info;
        std::unique_ptr<TfrmSplash> credits;
        QLabel* link;
        QWidget* target;
        if (c.credits) {
            credits = std::make_unique<TfrmSplash>();
            link = credits->ui.lnkWeb;
            target = c.onIcon ? static_cast<QWidget*>(credits->ui.imgWeb) : link;
        } else {
            info = std::make_unique<TfrmInfo>();
            link = info->ui.lnkWeb;
            target = c.onIcon ? static_cast<QWidget*>(info->ui.imgEmail) : link;
        }
        EXPECT_EQ(LinkColour(link), kDarkBlue) << c.name;
        EXPECT_EQ(target->cursor().shape(), Qt::PointingHandCursor) << c.name;

        // A press alone turns the label orange but opens nothing; opening waits for the release.
        QTest::mousePress(target, Qt::LeftButton);
        EXPECT_EQ(LinkColour(link), kOrange) << c.name;
        EXPECT_TRUE(opener.opened.isEmpty()) << c.name;
        QTest::mouseRelease(target, Qt::LeftButton);
        EXPECT_EQ(LinkColour(link), kDarkBlue) << c.name;
        EXPECT_EQ(opener.opened, QStringList{c.argument}) << c.name;

        // Released away from the link: the colour comes back, nothing is opened.
        QTest::mousePress(target, Qt::LeftButton);
        // (-5, -5) is relative to the control and lies outside its rectangle, so the opener keeps
        // only the one entry from the earlier click.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-5, -5));
        EXPECT_EQ(LinkColour(link), kDarkBlue) << c.name;
        EXPECT_EQ(opener.opened.size(), 1) << c.name;
    }
}

TEST_F(InfoWindows, MailLinkEncodesSubjectAndBody) {
    EXPECT_EQ(TfrmInfo::MailLink(),
              QStringLiteral("mailto:quorvane@example.com?subject=Software%20Quorvane&body=Salve,"
                             "%20desidererei%20avere%20le%20seguenti%20informazioni%20sul%20"
                             "software%20in%20oggetto:"));
    TfrmInfo info;
    EXPECT_EQ(info.ui.lnkWeb->text(), QStringLiteral("quorvane@example.com"));
    TfrmSplash credits;
    EXPECT_EQ(credits.ui.lnkWeb->text(), kWebArgument);
}

// The credits caption names the product and its maker: the author the record report names.
TEST_F(InfoWindows, CreditsCaptionNamesTheProductAndItsMaker) {
    TfrmSplash credits;
    EXPECT_EQ(credits.windowTitle(), QStringLiteral(" Quorvane - Brivano Software"));
    for (const char* report :
         {":/reports/frmstampadatabase.report", ":/reports/frmanteprimaprev.report"}) {
        // Paths starting with a colon are Qt resources. Each report must name a non-empty author,
        // and the caption must end with " - " followed by that author.
        const QString maker = qv::LoadReport(QString::fromLatin1(report)).author;
        EXPECT_FALSE(maker.isEmpty()) << report;
        EXPECT_TRUE(credits.windowTitle().endsWith(" - " + maker)) << report;
    }
}

TEST_F(InfoWindows, ChiudiEndsTheModalShowing) {
    for (bool creditsWindow : {false, true}) {
        // Both windows are held through the common TForm base, so they go through the same
        // ShowModal path.
        std::unique_ptr<qv::TForm> w;
        QPushButton* chiudi;
        if (creditsWindow) {
            auto* s = new TfrmSplash;
            chiudi = s->ui.btnChiudi;
            w.reset(s);
        } else {
            auto* i = new TfrmInfo;
            chiudi = i->ui.btnChiudi;
            w.reset(i);
        }
        bool wasVisible = false;
        // The hook records whether it is this window that is shown and visible, then clicks
        // Chiudi, which has to end the modal showing for ShowModal below to return.
        WhenModal([&](QWidget* modal) {
            wasVisible = modal == w.get() && modal->isVisible();
            chiudi->click();
        });
        w->ShowModal();
        EXPECT_TRUE(wasVisible) << creditsWindow;
        EXPECT_FALSE(w->isVisible()) << creditsWindow;
        EXPECT_TRUE(opener.opened.isEmpty());
    }
}

// The button and the mail link lie below the panel, which stays at its margin instead of
// being centred over them.
TEST_F(InfoWindows, InformationPanelKeepsItsPlaceAboveTheButton) {
    TfrmInfo info;
    info.Show();
    EXPECT_EQ(info.size(), QSize(473, 579));
    EXPECT_EQ(info.ui.panContainer->geometry(), QRect(15, 15, 442, 490));
    const QRect picture(info.ui.imgWarning->mapTo(&info, QPoint(0, 0)), info.ui.imgWarning->size());
    // Mapped into window coordinates, the picture spans y 245 to 493, inside the panel's y 15 to
    // 504; the intersects checks confirm it stays clear of the button and the link.
    EXPECT_EQ(picture, QRect(23, 245, 425, 249));
    EXPECT_FALSE(picture.intersects(info.ui.btnChiudi->geometry()));
    EXPECT_FALSE(picture.intersects(info.ui.lnkWeb->geometry()));
    info.Close();
}

} // namespace
