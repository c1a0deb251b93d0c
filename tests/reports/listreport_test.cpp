/*
 * Tests the landscape list report: loading its template, filling it with a title and lines, how
 * the prepared sheets lay out and split a long list, how a too-wide line is drawn, and printing
 * through PrintList. The fixture sets date settings and a fixed clock, so the footer's date
 * expands to a known text. A fake report output captures what would go to the printer. Helpers
 * build numbered lines and gather the printed lines back from every sheet, so tests can compare
 * the input with the output whole.
 */
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/gui/reportoutput.h"
#include "reports/listprint.h"
#include "reports/listreport.h"
#include "tests/support/seamfakes.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;

namespace {

// Report units per millimetre. kTop and kBottom turn the 10 mm margins of the 210 mm high
// landscape sheet into those units, bounding where any band may lie.
constexpr double kMm = kUnitsPerMm;
const double kTop = 10 * kMm;            // top margin
const double kBottom = (210 - 10) * kMm; // bottom margin of the landscape sheet

// Builds n distinct lines. Both %1 markers take the same five-digit zero-padded number, so 7 gives
// "00007 Scheda numero 00007".
QStringList Lines(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("%1 Scheda numero %1").arg(i, 5, 10, QLatin1Char('0'));
    return l;
}

// Loads a fresh template on each call, so no test sees another's filled report. These tests read
// PreparedPages straight after filling, without calling Prepare.
TReport Filled(const QString& title, const QStringList& lines) {
    TReport r = LoadListReport();
    FillListReport(r, title, lines);
    return r;
}

// The list's lines as printed, sheet after sheet.
QStringList PrintedLines(const std::vector<PreparedPage>& pages) {
    // Only the list memo counts and the title and footer are left out, so the result must equal
    // the input lines exactly and in order.
    QStringList all;
    for (const PreparedPage& p : pages)
        for (const ReportObject& o : p.objects)
            if (o.name == "txtRiepilogo")
                all += o.lines;
    return all;
}

class ListReport : public ::testing::Test {
protected:
    // With date settings and a fixed clock, the footer's [DATE] expands to a known day. TearDown
    // clears the clock so later tests get the real time again.
    void SetUp() override {
        SetDateSettings();
        SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(16, 45, 30)); });
    }
    void TearDown() override { SetClock({}); }
};

// Checks the template as loaded, before any filling: the first page is a non-printable data page,
// and the second holds the three bands, each with the same width and one row.
TEST_F(ListReport, TemplateHoldsThePageBandsAndMemosOfTheListReport) {
    TReport r = LoadListReport();
    EXPECT_EQ(r.name, "Riepilogo dati");
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_EQ(r.pages[0].name, "Data");
    EXPECT_FALSE(r.pages[0].printable);
    const ReportPage& page = r.Page("Page");
    EXPECT_EQ(page.paperSize, 9);
    EXPECT_EQ(page.orientation, Orientation::Landscape);
    EXPECT_EQ(page.paperWidth, 297);
    EXPECT_EQ(page.paperHeight, 210);
    for (double m : {page.leftMargin, page.topMargin, page.rightMargin, page.bottomMargin}) {
        EXPECT_EQ(m, 10);
    }

    struct BandCase {
        const char* name;
        ReportBand::Kind kind;
        double top, height;
        bool split;
    } bands[] = {
        {"ReportTitle", ReportBand::Kind::ReportTitle, 18.89765, 30.23624, false},
        {"MasterData", ReportBand::Kind::MasterData, 105.82684, 105.82684, true},
        {"Footer", ReportBand::Kind::Footer, 230.55133, 30.23624, false},
    };
    // Band order matters, because page.bands[i] is compared with bands[i], so a reordered template
    // fails here.
    ASSERT_EQ(page.bands.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const ReportBand& b = page.bands[i];
        EXPECT_EQ(b.name, bands[i].name);
        EXPECT_EQ(b.kind, bands[i].kind) << bands[i].name;
        EXPECT_NEAR(b.top, bands[i].top, 1e-5) << bands[i].name;
        EXPECT_NEAR(b.height, bands[i].height, 1e-5) << bands[i].name;
        EXPECT_NEAR(b.width, 1046.92981, 1e-5) << bands[i].name;
        EXPECT_EQ(b.allowSplit, bands[i].split) << bands[i].name;
        EXPECT_EQ(b.rowCount, 1) << bands[i].name;
    }

    struct MemoCase {
        const char* name;
        double left, top, width, height;
        quint32 fill;
        const char* family;
        double size;
        bool bold;
        quint32 colour;
        HAlign align;
        const char* text;
    } memos[] = {
        {"txtTitolo", 7.55906, 3.77953, 1031.81169, 18.89765, 0xFF708090, "Verdana", 12, true,
         0xFFFFFFFF, HAlign::Center, "Riepilogo"},
        {"txtRiepilogo", 11.33859, 0, 1031.81169, 102.04731, 0, "Courier New", 10.667, false,
         0xFF000000, HAlign::Left, ""},
        {"txtPagina", 11.33859, 7.55906, 1028.03216, 18.89765, 0xFF708090, "Verdana", 10.667, true,
         0xFFFFFFFF, HAlign::Center, "Stampa eseguita in data [DATE]"},
    };
    // Memo() looks objects up by name, so the order of the memo cases is free. The band checks
    // below then confirm where each memo sits.
    for (const MemoCase& c : memos) {
        const ReportObject& m = r.Memo(c.name);
        EXPECT_NEAR(m.left, c.left, 1e-5) << c.name;
        EXPECT_NEAR(m.top, c.top, 1e-5) << c.name;
        EXPECT_NEAR(m.width, c.width, 1e-5) << c.name;
        EXPECT_NEAR(m.height, c.height, 1e-5) << c.name;
        EXPECT_EQ(m.fill, c.fill) << c.name;
        EXPECT_EQ(m.font.family, c.family) << c.name;
        EXPECT_NEAR(m.font.size, c.size, 1e-9) << c.name;
        EXPECT_EQ(m.font.bold, c.bold) << c.name;
        EXPECT_EQ(m.font.color, c.colour) << c.name;
        EXPECT_EQ(m.hAlign, c.align) << c.name;
        EXPECT_EQ(m.Text(), QString::fromUtf8(c.text)) << c.name;
    }
    // The list memo must not wrap, so each list line stays one printed row; the wide-line test
    // relies on this.
    EXPECT_FALSE(r.Memo("txtRiepilogo").wordWrap);
    // Each memo sits inside its band.
    EXPECT_EQ(r.Band("ReportTitle").objects[0].name, "txtTitolo");
    EXPECT_EQ(r.Band("MasterData").objects[0].name, "txtRiepilogo");
    EXPECT_EQ(r.Band("Footer").objects[0].name, "txtPagina");
}

// The memo grows by one line height per line, and the band keeps 10 units below it: ten lines of
// 12.822 give 128.22, and adding 10 gives 138.22.
TEST_F(ListReport, TenLinesMakeTheMemo128Point22AndTheBand138Point22UnitsHigh) {
    TReport r = Filled("Riepilogo Schede", Lines(10));
    EXPECT_NEAR(r.Memo("txtRiepilogo").height, 128.22, 1e-9);
    EXPECT_NEAR(r.Band("MasterData").height, 138.22, 1e-9);
    ASSERT_EQ(r.PreparedPages().size(), 1u);
    const PreparedPage& p = r.PreparedPages()[0];
    EXPECT_NEAR(p.FindBand("MasterData")->height, 138.22, 1e-9);
    EXPECT_EQ(p.Find("txtTitolo")->Text(), "Riepilogo Schede");
    EXPECT_EQ(p.Find("txtRiepilogo")->lines, Lines(10));
}

// With no lines the memo has no height and the band keeps only its 10 extra units. The footer
// therefore starts 30.23624 (the title's height) plus 10 below the top margin.
TEST_F(ListReport, AnEmptyListPrintsTheTitleAnEmptyBandTenUnitsHighAndTheFooter) {
    TReport r = Filled("Riepilogo record segnalati", {});
    ASSERT_EQ(r.PreparedPages().size(), 1u);
    const PreparedPage& p = r.PreparedPages()[0];
    ASSERT_EQ(p.bands.size(), 3u);
    EXPECT_EQ(p.bands[0].name, "ReportTitle");
    EXPECT_NEAR(p.bands[0].top, kTop, 1e-9);
    EXPECT_EQ(p.bands[1].name, "MasterData");
    EXPECT_NEAR(p.bands[1].top, kTop + 30.23624, 1e-9);
    EXPECT_NEAR(p.bands[1].height, 10, 1e-9);
    EXPECT_EQ(p.bands[2].name, "Footer");
    EXPECT_NEAR(p.bands[2].top, kTop + 40.23624, 1e-9);
    EXPECT_TRUE(p.Find("txtRiepilogo")->lines.isEmpty());
    EXPECT_EQ(p.Find("txtTitolo")->Text(), "Riepilogo record segnalati");
    EXPECT_EQ(p.Find("txtPagina")->Text(), "Stampa eseguita in data 05/03/2024");
}

// Each length must spill onto more than one sheet. For each one, every line prints once and in
// order, only the first sheet has the title, later sheets start at the top margin, nothing crosses
// the bottom margin, and the single footer sits on the last sheet below the last line.
TEST_F(ListReport, ALongListContinuesOnTheNextSheetsWithoutTheTitleAndTheFooterFollowsOnce) {
    for (int n : {53, 54, 55, 109, 110, 300}) {
        const TReport r = Filled("Riepilogo Schede", Lines(n));
        const auto& pages = r.PreparedPages();
        EXPECT_EQ(PrintedLines(pages), Lines(n)) << n;
        int footers = 0;
        // Bottom of the last non-empty slice of the list seen so far; the footer must lie below
        // it.
        double lastLineBottom = 0;
        for (size_t s = 0; s < pages.size(); ++s) {
            const PreparedPage& p = pages[s];
            EXPECT_EQ(p.paperWidth, 297);
            EXPECT_EQ(p.FindBand("ReportTitle") != nullptr, s == 0) << n << " sheet " << s;
            if (s > 0) {
                EXPECT_NEAR(p.bands.front().top, kTop, 1e-9) << n;
            }
            for (const PreparedBand& b : p.bands) {
                EXPECT_LE(b.top + b.height, kBottom + 1e-9) << n << " sheet " << s;
            }
            // A sheet may lack the list memo, such as one holding only the footer, so the checks
            // are guarded.
            if (const ReportObject* m = p.Find("txtRiepilogo")) {
                EXPECT_LE(m->top + m->lines.size() * kListLineHeight, kBottom + 1e-9) << n;
                if (!m->lines.isEmpty())
                    lastLineBottom = m->top + m->lines.size() * kListLineHeight;
            }
            if (const ReportObject* f = p.Find("txtPagina")) {
                ++footers;
                EXPECT_EQ(s, pages.size() - 1) << n;
                // The footer is compared with the last line only when both are on the same sheet.
                if (p.Find("txtRiepilogo")) {
                    EXPECT_GT(f->top, lastLineBottom) << n;
                }
            }
        }
        EXPECT_EQ(footers, 1) << n;
        EXPECT_GT(pages.size(), 1u) << n;
    }
}

// 218 characters with wrapping off: the memo keeps them as one line, and the painter clips them at
// the memo's right edge instead of pushing "dopo" down.
TEST_F(ListReport, ALineWiderThanTheMemoStaysOneLineAndIsCutAtTheMemosEdge) {
    const QString wide = QString(158, QLatin1Char('a')) + QString(60, QLatin1Char('W'));
    TReport r = Filled("Riepilogo Schede", {wide, QStringLiteral("dopo")});
    const PreparedPage& p = r.PreparedPages()[0];
    const ReportObject* memo = p.Find("txtRiepilogo");
    ASSERT_EQ(memo->lines, QStringList({wide, "dopo"}));

    // Drawn at one pixel a unit: the long line reaches the memo's right edge and stops
    // there; the second row holds only "dopo".
    QImage sheet(int(p.paperWidth * kMm) + 1, int(p.paperHeight * kMm) + 1, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        RenderPage(painter, p, 1.0);
    }
    // True if any pixel in the half-open box [x0,x1) by [y0,y1) is darker than mid-grey, that is,
    // carries ink.
    auto inkBetween = [&](double x0, double x1, double y0, double y1) {
        for (int y = int(y0); y < int(y1); ++y)
            for (int x = int(x0); x < int(x1); ++x)
                if (qGray(sheet.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    const double right = memo->left + memo->width;
    const double row1 = memo->top;
    const double row2 = memo->top + kListLineHeight;
    // Ink in the last 30 units of the first row shows the line reaches the edge, and no ink beyond
    // it shows the clip. In the second row, "dopo" inks the first 40 units and nothing appears
    // from 60 units on.
    EXPECT_TRUE(inkBetween(right - 30, right, row1, row2));
    EXPECT_FALSE(inkBetween(right + 1, sheet.width(), row1, row2));
    EXPECT_TRUE(inkBetween(memo->left, memo->left + 40, row2, row2 + kListLineHeight));
    EXPECT_FALSE(inkBetween(memo->left + 60, right, row2, row2 + kListLineHeight));
}

// PrintList fills and prints in one call. The fake output records each job with its parent widget,
// and nothing goes to the preview.
TEST_F(ListReport, PrintListPrintsTheFilledReportThroughThePrintDialog) {
    FakeReportOutput output;
    QWidget owner;
    PrintList(&owner, "Riepilogo Schede", Lines(3));
    PrintList(&owner, "Riepilogo Schede", Lines(3));
    ASSERT_EQ(output.printed.size(), 2u);
    EXPECT_TRUE(output.previewed.empty());
    EXPECT_EQ(output.parents, QList<QWidget*>({&owner, &owner}));
    for (const auto& pages : output.printed) {
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].Find("txtTitolo")->Text(), "Riepilogo Schede");
        EXPECT_EQ(PrintedLines(pages), Lines(3));
        // Three lines of 12.822 each, plus the band's extra 10 units.
        EXPECT_NEAR(pages[0].FindBand("MasterData")->height, 3 * 12.822 + 10, 1e-9);
        EXPECT_EQ(pages[0].Find("txtPagina")->Text(), "Stampa eseguita in data 05/03/2024");
    }
    // A cancelled dialog is the back end's business: nothing is shown and nothing fails.
    output.answer = false;
    EXPECT_NO_THROW(PrintList(&owner, "Riepilogo Schede", Lines(1)));
    EXPECT_EQ(output.printed.size(), 3u);
}

// Only the template's own [DATE] is replaced; brackets typed in the title or the lines reach the
// sheet unchanged.
TEST_F(ListReport, UserTextThatLooksLikeAVariablePrintsAsTyped) {
    TReport r = Filled("[DATE] titolo", {"nota [DATE]"});
    const PreparedPage& p = r.PreparedPages()[0];
    EXPECT_EQ(p.Find("txtTitolo")->Text(), "[DATE] titolo");
    EXPECT_EQ(p.Find("txtRiepilogo")->Text(), "nota [DATE]");
}

} // namespace
