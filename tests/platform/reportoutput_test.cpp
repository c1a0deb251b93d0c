/*
 * Tests the report preview window, drawing onto an image, and real PDF printing. Each test builds
 * a report from JSON with ParseReport, sets memo lines and heights in code, and then calls
 * Prepare, which fills PreparedPages. RenderPage and RenderReport draw only from those prepared
 * sheets. The preview tests queue their checks with WhenPreviewOpen before starting the modal
 * loop, because exec blocks until the dialog closes.
 */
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
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Three sheets of 100 x 100 mm: a band of 70 lines, 10 units apart, that must split.
TReport ThreeSheets(const char* buttons) {
    // The caller's JSON array becomes preview.buttons. The band and memo are given no height here;
    // the code below sets them before Prepare runs.
    TReport r =
        ParseReport(QByteArray(R"({"name": "Prova", "preview": {"buttons": )") + buttons + R"(},
      "pages": [{"name": "Page", "paperWidth": 100, "paperHeight": 100,
        "bands": [{"name": "MasterData", "kind": "masterData", "allowSplit": true,
                   "objects": [{"name": "txtRighe", "width": 200, "lineHeight": 10, "gapY": 0}]}]}]})");
    // There are 70 lines at lineHeight 10, so 700 units. The same 700 goes to the memo and the
    // band, which makes the band too tall for one sheet; the navigation test expects Prepare to
    // split it into 3.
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
    // The timer has no parent and deletes itself later. It fires every 10 ms; until the preview is
    // the active modal widget the cast yields null and the timer simply keeps polling.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (auto* p = qobject_cast<ReportPreview*>(QApplication::activeModalWidget())) {
            // The timer stops before the action runs, so the action runs at most once.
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
        // Clicking Close ends the modal loop, which lets PreviewReport return so the list can be
        // checked.
        p->findChild<QToolButton*>("Close")->click();
    });
    PreviewReport(r, nullptr);
    EXPECT_EQ(visible, QStringList({"Navigator", "Close"}));
}

TEST(ReportPreviewWindow, NavigatorThumbnailsAndPrintWorkOnThePreparedSheets) {
    const TReport r =
        ThreeSheets(R"(["Print", "Zoom", "FullScreen", "Thumbnails", "Navigator", "Close"])");
    ASSERT_EQ(r.PreparedPages().size(), 3u);
    // The check after exec expects the last entry recorded here to hold 3 items, one per prepared
    // sheet.
    qvtest::FakeReportOutput output; // the preview's own Print goes through the print path too
    ReportPreview preview(r);
    // The view is looked up before exec so the lambda can reach it by reference.
    auto* view = preview.findChild<QPrintPreviewWidget*>();
    WhenPreviewOpen([&](ReportPreview* p) {
        EXPECT_EQ(view->pageCount(), 3);
        EXPECT_EQ(view->zoomFactor(), 1.0);
        EXPECT_EQ(p->findChild<QSpinBox*>()->maximum(), 3);
        p->findChild<QToolButton*>("LastPage")->click();
        // Page numbers start at 1: LastPage goes to 3, then PreviousPage goes to 2.
        EXPECT_EQ(view->currentPage(), 3);
        p->findChild<QToolButton*>("PreviousPage")->click();
        EXPECT_EQ(view->currentPage(), 2);
        p->findChild<QToolButton*>("Thumbnails")->click();
        auto* thumbnails = p->findChild<QListWidget*>("ThumbnailList");
        EXPECT_TRUE(thumbnails->isVisible());
        EXPECT_EQ(thumbnails->count(), 3);
        // Thumbnail rows start at 0, so row 0 shows page 1.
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
    // The code draws at scale 1.0, and the checks assume that object units land one to one on
    // pixels of this 378-pixel square.
    QImage sheet(378, 378, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter p(&sheet);
        RenderPage(p, r.PreparedPages()[0], 1.0);
    }
    // The filled box covers x 20..119 and y 20..49. The first two checks hit its centre and a
    // corner; the next three land just left of it, right of it and below it.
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
    // A picture at most 65 wide, centred in a box 100 wide, starts at x ≥ 20 + 17.5. That leaves
    // columns 22 and 118 white, including 5 rows above and below the box.
    for (int y = 95; y < 155; ++y) {
        EXPECT_EQ(sheet.pixelColor(22, y), QColor(Qt::white)) << y; // 50 high, so 65 wide at most
        EXPECT_EQ(sheet.pixelColor(118, y), QColor(Qt::white)) << y;
    }
    // The 2-wide line at top 200 must darken pixel (70,200). Pixel (70,196) above it and pixel
    // (10,200) left of its start at x 20 must stay white.
    EXPECT_LT(qGray(sheet.pixel(70, 200)), 64);
    EXPECT_EQ(sheet.pixelColor(70, 196), QColor(Qt::white));
    EXPECT_EQ(sheet.pixelColor(10, 200), QColor(Qt::white));
}

// Rows of the sheet holding ink, as [first, last] pixel rows of each run.
std::vector<std::pair<int, int>> InkRows(const QImage& sheet, const QRect& area) {
    // Each ink row either opens a new run or extends the current one. For example, ink on rows 5,
    // 6, 7 and 10 gives {5,7} and {10,10}.
    std::vector<std::pair<int, int>> rows;
    bool inRun = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        // The scan of a row stops at its first non-white pixel.
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = sheet.pixelColor(x, y) != QColor(Qt::white);
        if (ink && !inRun)
            rows.push_back({y, y});
        if (ink)
            rows.back().second = y;
        inRun = ink;
    }
    return rows;
}

// A line longer than its memo: wrapped between words onto further lines inside the box when
// the memo wraps, one line cut at the box's edge when it does not; nothing is drawn outside.
TEST(ReportDrawing, ALongLineWrapsInsideItsBoxOrStaysOneLineCutAtItsEdge) {
    for (bool wrap : {true, false}) {
        TReport r = ParseReport(QByteArray(R"({"pages": [{"name": "Page", "paperWidth": 100,
            "paperHeight": 100, "margins": [0, 0, 0, 0], "objects": [
              {"name": "m", "left": 20, "top": 20, "width": 200, "height": 100,
               "font": {"family": "Arial", "size": 13.333}, "wordWrap": )") +
                                (wrap ? "true" : "false") + "}]}]}");
        r.Memo("m").SetText("uno due tre quattro cinque sei sette otto nove dieci undici dodici "
                            "tredici quattordici quindici");
        r.Prepare();
        QImage sheet(378, 378, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        {
            QPainter p(&sheet);
            RenderPage(p, r.PreparedPages()[0], 1.0);
        }
        const QRect box(20, 20, 200, 100);
        // These four strips cover everything outside the box: rows above 20, rows from 120 to 377,
        // columns left of 20, and columns from 220 on.
        EXPECT_TRUE(InkRows(sheet, QRect(0, 0, 378, 20)).empty()) << wrap;
        EXPECT_TRUE(InkRows(sheet, QRect(0, 120, 378, 258)).empty()) << wrap;
        EXPECT_TRUE(InkRows(sheet, QRect(0, 0, 20, 378)).empty()) << wrap;
        EXPECT_TRUE(InkRows(sheet, QRect(220, 0, 158, 378)).empty()) << wrap;
        const auto rows = InkRows(sheet, box);
        if (wrap) {
            // Three or more separate runs of ink rows mean the text wrapped onto at least three
            // lines.
            EXPECT_GE(rows.size(), 3u);
            // Wrapped lines keep off the box's inner margin on the right.
            EXPECT_TRUE(InkRows(sheet, QRect(218, 20, 2, 100)).empty());
        } else {
            EXPECT_EQ(rows.size(), 1u);
            // Ink in the box's last 10 columns (210..219) shows the single line runs up to the
            // edge and is cut there.
            EXPECT_FALSE(InkRows(sheet, QRect(210, 20, 10, 100)).empty());
        }
    }
}

// Real printing to PDF, read back with pdftotext: a data band that exactly fills the rest of
// the first sheet, one of its lines longer than its memo, prints every line once, in order.
TEST(ReportPdf, ABandThatExactlyFillsTheSheetPrintsEveryLineOnce) {
    // Without pdftotext the PDF cannot be read back, so the test is skipped.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    TReport r = ParseReport(R"({"name": "Prova", "pages": [{"name": "Page",
      "paperWidth": 100, "paperHeight": 100, "margins": [10, 10, 10, 10], "bands": [
        {"name": "Titolo", "kind": "reportTitle",
         "objects": [{"name": "t", "width": 200, "height": 12, "text": "TITOLO"}]},
        {"name": "Dati", "kind": "masterData", "allowSplit": true,
         "objects": [{"name": "m", "width": 200, "lineHeight": 10, "gapY": 0, "wordWrap": false,
                      "font": {"family": "Courier New", "size": 8}}]},
        {"name": "Piede", "kind": "footer", "height": 12,
         "objects": [{"name": "f", "width": 200, "height": 12, "text": "PIEDE"}]}]}]})");
    // The title takes the printable height minus 280, and the data band below is exactly 280 high.
    // Together they fill the first sheet, so the footer falls onto a second sheet, as the check on
    // the page count expects.
    r.Band("Titolo").height = r.Page("Page").PrintableHeight() - 280;
    ReportObject& m = r.Memo("m");
    for (int i = 1; i <= 28; ++i)
        m.lines << QStringLiteral("riga%1").arg(i, 2, 10, QLatin1Char('0'));
    // Index 4 is riga05; it gets eight extra words, making it longer than the memo is wide.
    m.lines[4] += QStringLiteral(" lunghissima").repeated(8);
    m.height = 280;
    r.Band("Dati").height = 280;
    r.Prepare();
    ASSERT_EQ(r.PreparedPages().size(), 2u);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("prova.pdf");
    QPrinter printer(QPrinter::HighResolution);
    // The printer is set up from the report first, and only then switched to PDF output at a file.
    SetUpPrinter(printer, r);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    RenderReport(printer, r);
    QProcess p;
    // The argument "-" makes pdftotext write to standard output. Its form feeds separate the
    // pages, which is why the output is split on '\f'.
    p.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList pages =
        QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    const QString all = pages.join('\n');
    // The search starts at the title, so each line must come after the title and after the line
    // before it, and must appear exactly once.
    qsizetype at = all.indexOf("TITOLO");
    for (int i = 1; i <= 28; ++i) {
        const QString line = QStringLiteral("riga%1").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(all.count(line), 1) << i;
        const qsizetype next = all.indexOf(line);
        EXPECT_GT(next, at) << i;
        at = next;
        EXPECT_TRUE(pages[0].contains(line)) << i;
    }
    // The long line stays one line: its words follow it on the same line of text.
    const QStringList textLines = all.split('\n');
    // The long line is found among the text lines to check that its words stayed on that same
    // line.
    const auto long05 = std::find_if(textLines.cbegin(), textLines.cend(),
                                     [](const QString& l) { return l.contains("riga05"); });
    ASSERT_NE(long05, textLines.cend());
    EXPECT_TRUE(long05->startsWith("riga05 lunghissima lunghissima")) << long05->toStdString();
    // The second sheet holds only the footer.
    EXPECT_EQ(pages[1].trimmed(), "PIEDE");
}

} // namespace
