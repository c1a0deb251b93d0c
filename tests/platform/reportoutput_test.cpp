#include "platform/gui/reportoutput.h"
#include "platform/gui/reportpreview.h"
#include "platform/report.h"
#include "tests/support/seamfakes.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Three sheets of 100 x 100 mm: a band of 70 lines, 10 units apart, that must split.
TReport ThreeSheets(const char* buttons) {
    TReport r =
        ParseReport(QByteArray(R"({"name": "Prova", "preview": {"buttons": )") + buttons + R"(},
      "pages": [{"name": "Page", "paperWidth": 100, "paperHeight": 100,
        "bands": [{"name": "MasterData", "kind": "masterData", "allowSplit": true,
                   "objects": [{"name": "txtRighe", "width": 200, "lineHeight": 10, "gapY": 0}]}]}]})");
    ReportObject& m = r.Memo("txtRighe");
    for (int i = 0; i < 70; ++i)
        m.lines << QStringLiteral("riga %1").arg(i + 1);
    m.height = 700;
    r.Band("MasterData").height = 700;
    r.Prepare();
    return r;
}

// Runs action on the preview once its modal loop runs.
void WhenPreviewOpen(std::function<void(ReportPreview*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (auto* p = qobject_cast<ReportPreview*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(p);
        }
    });
    timer->start();
}

TEST(ReportPreviewWindow, ShowsOnlyTheButtonsTheTemplateNames) {
    const TReport r = ThreeSheets(R"(["Navigator", "Close"])");
    QStringList visible;
    WhenPreviewOpen([&](ReportPreview* p) {
        for (const char* name : {"Print", "Zoom", "FullScreen", "Thumbnails", "Navigator", "Close"})
            if (p->findChild<QWidget*>(name)->isVisibleTo(p))
                visible << name;
        p->findChild<QToolButton*>("Close")->click();
    });
    PreviewReport(r, nullptr);
    EXPECT_EQ(visible, QStringList({"Navigator", "Close"}));
}

TEST(ReportPreviewWindow, NavigatorThumbnailsAndPrintWorkOnThePreparedSheets) {
    const TReport r =
        ThreeSheets(R"(["Print", "Zoom", "FullScreen", "Thumbnails", "Navigator", "Close"])");
    ASSERT_EQ(r.PreparedPages().size(), 3u);
    qvtest::FakeReportOutput output; // the preview's own Print goes through the print path too
    ReportPreview preview(r);
    auto* view = preview.findChild<QPrintPreviewWidget*>();
    WhenPreviewOpen([&](ReportPreview* p) {
        EXPECT_EQ(view->pageCount(), 3);
        EXPECT_EQ(view->zoomFactor(), 1.0);
        EXPECT_EQ(p->findChild<QSpinBox*>()->maximum(), 3);
        p->findChild<QToolButton*>("LastPage")->click();
        EXPECT_EQ(view->currentPage(), 3);
        p->findChild<QToolButton*>("PreviousPage")->click();
        EXPECT_EQ(view->currentPage(), 2);
        p->findChild<QToolButton*>("Thumbnails")->click();
        auto* thumbnails = p->findChild<QListWidget*>("ThumbnailList");
        EXPECT_TRUE(thumbnails->isVisible());
        EXPECT_EQ(thumbnails->count(), 3);
        thumbnails->setCurrentRow(0);
        EXPECT_EQ(view->currentPage(), 1);
        p->findChild<QToolButton*>("Print")->click();
        p->findChild<QToolButton*>("Close")->click();
    });
    EXPECT_EQ(preview.exec(), QDialog::Accepted);
    ASSERT_FALSE(output.printed.empty());
    EXPECT_EQ(output.printed.back().size(), 3u);
}

TEST(ReportDrawing, FillsPicturesAndLinesLandInsideTheirBoxes) {
    TReport r = ParseReport(R"({"pages": [{"name": "Page", "paperWidth": 100, "paperHeight": 100,
        "margins": [0, 0, 0, 0],
        "objects": [
          {"name": "m", "left": 20, "top": 20, "width": 100, "height": 30, "fill": "#FF8C00", "text": ""},
          {"name": "p", "kind": "picture", "left": 20, "top": 100, "width": 100, "height": 50,
           "picture": ":/img/stampa_cartella.png"},
          {"name": "l", "kind": "line", "left": 20, "top": 200, "width": 100, "lineWidth": 2}]}]})");
    r.Prepare();
    QImage sheet(378, 378, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter p(&sheet);
        RenderPage(p, r.PreparedPages()[0], 1.0);
    }
    EXPECT_EQ(sheet.pixelColor(70, 35), QColor(0xFF, 0x8C, 0x00));
    EXPECT_EQ(sheet.pixelColor(21, 21), QColor(0xFF, 0x8C, 0x00));
    EXPECT_EQ(sheet.pixelColor(18, 35), QColor(Qt::white));
    EXPECT_EQ(sheet.pixelColor(122, 35), QColor(Qt::white));
    EXPECT_EQ(sheet.pixelColor(70, 52), QColor(Qt::white));
    // The picture is fitted into its box with its proportions: centred, nothing outside.
    bool inside = false;
    for (int y = 100; y < 150; ++y)
        for (int x = 20; x < 120; ++x)
            inside = inside || sheet.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inside);
    for (int y = 95; y < 155; ++y) {
        EXPECT_EQ(sheet.pixelColor(22, y), QColor(Qt::white)) << y; // 50 high, so 65 wide at most
        EXPECT_EQ(sheet.pixelColor(118, y), QColor(Qt::white)) << y;
    }
    EXPECT_LT(qGray(sheet.pixel(70, 200)), 64);
    EXPECT_EQ(sheet.pixelColor(70, 196), QColor(Qt::white));
    EXPECT_EQ(sheet.pixelColor(10, 200), QColor(Qt::white));
}

} // namespace
