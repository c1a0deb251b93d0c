/*
 * Tests TReport. ParseReport turns a JSON template into pages, bands and objects, the caller fills
 * in memo lines and sizes, and Prepare lays the bands out onto the sheets returned by
 * PreparedPages. Most layout cases use one small sheet with a title, a data band holding a memo of
 * 10-unit lines, and a footer, so that each sheet's room can be counted in lines. The cases check
 * stacking order and positions measured from the paper corner. They also cover splitting long
 * bands, moving bands that may not split, a single footer after the last line, and template text
 * left unchanged by Prepare.
 */
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/report.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// A small sheet: 100 x 100 mm with 10 mm margins leaves 80 mm (302.36 units) of height.
// Title 20 units, data lines 10 units apart, footer 20 units.
QByteArray SmallTemplate(bool split = true, const char* extraDataObject = "") {
    // The footer is listed first in the JSON but printed last. extraDataObject is pasted into the
    // data band's object list after the memo, so it must start with a comma.
    return QByteArray(R"({
      "name": "Prova",
      "pages": [
        {"name": "Data", "kind": "data"},
        {"name": "Page", "paperWidth": 100, "paperHeight": 100, "margins": [10, 10, 10, 10],
         "bands": [
           {"name": "Footer", "kind": "footer", "height": 20,
            "objects": [{"name": "txtPiede", "top": 2, "width": 200, "height": 16,
                         "expressions": true, "text": "Stampato il [DATE]"}]},
           {"name": "ReportTitle", "kind": "reportTitle", "height": 20,
            "objects": [{"name": "txtTitolo", "width": 200, "height": 20, "text": "Titolo"}]},
           {"name": "MasterData", "kind": "masterData", "height": 10, "allowSplit": )") +
           (split ? "true" : "false") + R"(,
            "objects": [{"name": "txtRighe", "width": 200, "height": 0, "lineHeight": 10,
                         "gapY": 0, "wordWrap": false})" +
           extraDataObject + R"(]}
         ]}
      ]})";
}

// Fills the data memo with n lines and sizes it and its band, as the list printing does.
TReport WithLines(int n, bool split = true) {
    TReport r = ParseReport(SmallTemplate(split));
    ReportObject& memo = r.Memo("txtRighe");
    for (int i = 1; i <= n; ++i)
        memo.lines << QStringLiteral("riga %1").arg(i);
    // Example for n = 3: the memo is 30 units tall and the band 35, leaving a 5-unit gap below the
    // last line.
    memo.height = 10.0 * n;
    r.Band("MasterData").height = memo.height + 5;
    r.Prepare();
    return r;
}

// The top and bottom edges of the printable area of the small sheet, in units: 10 mm and 90 mm
// from the paper's top.
const double kTop = 10 * kUnitsPerMm;
const double kBottom = 90 * kUnitsPerMm;

// Every data line printed, sheet after sheet, in printing order.
QStringList PrintedLines(const TReport& r) {
    QStringList all;
    // A split memo appears once on each sheet with its share of the lines, so joining the pieces
    // gives every line in printing order.
    for (const PreparedPage& p : r.PreparedPages())
        for (const ReportObject& o : p.objects)
            if (o.name == "txtRighe")
                all += o.lines;
    return all;
}

TEST(ReportTemplate, MalformedTemplatesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{", "posizione"},
        {"[]", "oggetto principale"},
        {R"({"pages": [{"name": "P", "colour": 1}]})", "colour"},
        {R"({"pages": [{"name": "P", "objects": [{"name": "m", "fill": "#12"}]}]})", "#12"},
        {R"({"pages": [{"name": "P", "objects": [{"name": "m", "kind": "chart"}]}]})", "chart"},
        {R"({"pages": [{"name": "P", "objects": [{"text": "x"}]}]})", "senza nome"},
        {R"({"pages": [{"name": "P", "objects": [{"name": "m", "style": "nessuno"}]}]})",
         "nessuno"},
        {R"({"pages": [{"name": "P", "objects": [{"name": "m", "left": "3"}]}]})", "left"},
        {R"({"pages": [{"name": "P", "paperWidth": 100, "margins": [60, 10, 60, 10]}]})",
         "spazio stampabile"},
        {R"({"pages": [{"name": "P", "bands": [{"name": "B", "kind": "pageHeader"}]}]})",
         "pageHeader"},
    };
    // Each reason is a fragment of the error message. "{" fails JSON parsing at a position, "[]"
    // is no object, and unknown keys, kinds and styles are named. "#12" is no colour, "left" must
    // be a number, the margins leave no printable space on a 100 mm sheet, and pageHeader is not
    // an accepted band kind.
    for (const Case& c : cases) {
        try {
            ParseReport(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.what();
        }
    }
}

TEST(ReportTemplate, StylesGiveDefaultsThatObjectsOverride) {
    const TReport r = ParseReport(R"({
      "styles": {"riga": {"fill": "#008080", "font": {"family": "Arial", "size": 12}, "width": 50}},
      "pages": [{"name": "P", "objects": [
        {"name": "a", "style": "riga"},
        {"name": "b", "style": "riga", "width": 70, "fill": "none"}]}]})");
    const ReportObject& a = r.pages[0].objects[0];
    const ReportObject& b = r.pages[0].objects[1];
    // A six-digit colour gains a fully opaque alpha byte, and "none" gives 0.
    EXPECT_EQ(a.fill, 0xFF008080u);
    EXPECT_EQ(a.width, 50);
    EXPECT_EQ(a.font.size, 12);
    EXPECT_EQ(b.fill, 0u);
    EXPECT_EQ(b.width, 70);
    // b overrides the width and the fill but inherits the style's font.
    EXPECT_EQ(b.font.family, "Arial");
}

TEST(ReportTemplate, ObjectsAreFoundByNameAndAMissingNameIsAnError) {
    TReport r = ParseReport(SmallTemplate(true, R"(, {"name": "imgLogo", "kind": "picture"})"));
    // Find methods return null for an unknown name, while Memo, Band and Page throw Error; Memo
    // also throws for an object that exists but is a picture.
    EXPECT_NE(r.FindObject("txtTitolo"), nullptr);
    EXPECT_EQ(r.FindObject("txtNessuno"), nullptr);
    EXPECT_EQ(r.FindBand("Footer")->kind, ReportBand::Kind::Footer);
    EXPECT_EQ(r.FindPage("Data")->printable, false);
    EXPECT_THROW(r.Memo("txtNessuno"), Error);
    EXPECT_THROW(r.Memo("imgLogo"), Error); // a picture is not a memo
    EXPECT_THROW(r.Band("PageFooter"), Error);
    EXPECT_THROW(r.Page("Page2"), Error);
    try {
        r.Memo("txtNessuno");
    } catch (const Error& e) {
        EXPECT_EQ(
            e.message(),
            QStringLiteral("Il modello di stampa \"Prova\" non contiene il testo \"txtNessuno\""));
    }
}

TEST(ReportTemplate, MemoTextSplitsIntoLinesAtEveryKindOfLineBreak) {
    ReportObject m;
    m.SetText("uno\r\ndue\ntre\rquattro");
    EXPECT_EQ(m.lines, QStringList({"uno", "due", "tre", "quattro"}));
    // Text joins the lines again with LF only, whatever break separated them.
    EXPECT_EQ(m.Text(), "uno\ndue\ntre\nquattro");
    m.SetText(QString());
    // An empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(m.lines.isEmpty());
}

TEST(ReportTemplate, TurningThePageSwapsThePaper) {
    ReportPage p;
    p.SetOrientation(Orientation::Portrait);
    EXPECT_EQ(p.paperWidth, 210);
    // Landscape swaps width and height; setting it a second time changes nothing.
    p.SetOrientation(Orientation::Landscape);
    EXPECT_EQ(p.paperWidth, 297);
    EXPECT_EQ(p.paperHeight, 210);
    p.SetOrientation(Orientation::Landscape);
    EXPECT_EQ(p.paperWidth, 297);
}

TEST(ReportPrepare, BandsStackFromTheTopMarginTitleFirstAndFooterLast) {
    // With 3 lines the title sits at the top margin with height 20 and the 35-unit data band at
    // kTop + 20. The footer is at kTop + 55, and its memo, 2 units into the footer, is at kTop +
    // 57.
    const TReport r = WithLines(3);
    ASSERT_EQ(r.PreparedPages().size(), 1u);
    const PreparedPage& p = r.PreparedPages()[0];
    ASSERT_EQ(p.bands.size(), 3u);
    EXPECT_EQ(p.bands[0].name, "ReportTitle");
    EXPECT_NEAR(p.bands[0].top, kTop, 1e-9);
    EXPECT_EQ(p.bands[1].name, "MasterData");
    EXPECT_NEAR(p.bands[1].top, kTop + 20, 1e-9);
    EXPECT_NEAR(p.bands[1].height, 35, 1e-9);
    EXPECT_EQ(p.bands[2].name, "Footer");
    EXPECT_NEAR(p.bands[2].top, kTop + 55, 1e-9);
    // Objects sit inside their band, measured from the paper's corner.
    EXPECT_NEAR(p.Find("txtPiede")->top, kTop + 57, 1e-9);
    EXPECT_NEAR(p.Find("txtPiede")->left, 10 * kUnitsPerMm, 1e-9);
    EXPECT_EQ(p.paperWidth, 100);
}

TEST(ReportPrepare, OnlyMemosThatAskForItHaveTheDateFilledIn) {
    // A fixed clock makes [DATE] predictable; it is cleared right after Prepare so that other
    // tests see the real time.
    SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 30)); });
    SetDateSettings();
    TReport r = ParseReport(SmallTemplate());
    r.Memo("txtRighe").lines = QStringList{"nota: [DATE]"};
    r.Memo("txtRighe").height = 10;
    r.Prepare();
    SetClock({});
    const PreparedPage& p = r.PreparedPages()[0];
    EXPECT_EQ(p.Find("txtPiede")->Text(), "Stampato il " + DateToStr(QDate(2024, 3, 5)));
    // Only objects with "expressions": true get the date filled in.
    EXPECT_EQ(p.Find("txtRighe")->Text(), "nota: [DATE]");
    // The template keeps its design text for the next run.
    EXPECT_EQ(r.Memo("txtPiede").Text(), "Stampato il [DATE]");
}

TEST(ReportPrepare, ALongBandContinuesOnTheNextSheetsWithTheFooterOnceAfterTheLastLine) {
    // Line counts around the first sheet's room of 28 and the 58 of two sheets, plus 100, which
    // spans four sheets: 28 + 30 + 30 + 12.
    for (int n : {27, 28, 29, 30, 57, 58, 59, 100}) {
        const TReport r = WithLines(n);
        const auto& pages = r.PreparedPages();
        QStringList expected;
        for (int i = 1; i <= n; ++i)
            expected << QStringLiteral("riga %1").arg(i);
        EXPECT_EQ(PrintedLines(r), expected) << n;

        int footers = 0;
        for (size_t s = 0; s < pages.size(); ++s) {
            const PreparedPage& p = pages[s];
            EXPECT_EQ(p.FindBand("ReportTitle") != nullptr, s == 0) << n << " sheet " << s;
            for (const PreparedBand& b : p.bands) {
                EXPECT_GE(b.top, kTop - 1e-9) << n;
                EXPECT_LE(b.top + b.height, kBottom + 1e-9) << n << " " << b.name.toStdString();
            }
            for (const ReportObject& o : p.objects)
                if (o.name == "txtRighe") {
                    // Each piece of the memo must end above the bottom margin.
                    EXPECT_LE(o.top + o.lines.size() * 10.0, kBottom + 1e-9) << n;
                }
            if (const PreparedBand* f = p.FindBand("Footer")) {
                ++footers;
                EXPECT_EQ(s, pages.size() - 1) << n;
                const ReportObject* last = nullptr;
                for (const ReportObject& o : p.objects)
                    if (o.name == "txtRighe")
                        last = &o;
                if (last) {
                    // The footer starts below the last printed line on its sheet.
                    EXPECT_GE(f->top, last->top + last->lines.size() * 10.0 - 1e-9) << n;
                }
            }
            // A continued sheet starts at the top margin.
            if (s > 0) {
                EXPECT_NEAR(p.bands.front().top, kTop, 1e-9) << n;
            }
            // No sheet is left without something printed on it.
            EXPECT_FALSE(p.objects.empty()) << n << " sheet " << s;
        }
        EXPECT_EQ(footers, 1) << n;
    }
}

TEST(ReportPrepare, SheetsFillUpBeforeContinuing) {
    // 302.36 units: the first sheet has 20 for the title and room for 28 lines; the next
    // sheets 30 lines each.
    const TReport r = WithLines(60);
    const auto& pages = r.PreparedPages();
    ASSERT_EQ(pages.size(), 3u);
    // Trace: 302.36 - 20 leaves 282.36, room for 28 lines of 10; a sheet without a title holds 30;
    // 60 - 28 - 30 leaves 2 for the third sheet.
    EXPECT_EQ(pages[0].Find("txtRighe")->lines.size(), 28);
    EXPECT_EQ(pages[1].Find("txtRighe")->lines.size(), 30);
    EXPECT_EQ(pages[2].Find("txtRighe")->lines.size(), 2);
    // A piece that continues on the next sheet carries only its lines, 280 units, without the
    // 5-unit gap.
    EXPECT_NEAR(pages[0].FindBand("MasterData")->height, 280, 1e-9);
    // The last piece keeps the gap below the last line.
    EXPECT_NEAR(pages[2].FindBand("MasterData")->height, 25, 1e-9);
}

// The title is sized so that exactly 28 lines remain below it on the first sheet. A band
// that fills them to the last unit stays there whole: nothing of it is repeated on, or left
// for, the next sheet, which holds only the footer. Just beyond, the band moves or splits as
// usual. The list report's line pitch, 12.822, is no binary fraction.
TEST(ReportPrepare, ABandThatExactlyFillsTheRestOfTheSheetStaysOnIt) {
    // linesOnFirst is how many lines the first sheet must hold, 0 when the band moves whole.
    // "whole band, a unit more" needs 27 × 10 + 11 = 281 units where 280 remain, so it cannot
    // stay.
    struct Case {
        const char* name;
        bool split;
        int lines;
        double gap; // band height below the lines
        int linesOnFirst;
        double pitch = 10;
    } cases[] = {
        {"whole band, exact", false, 28, 0, 28},
        {"split band, lines exact, no gap", true, 28, 0, 28},
        {"split band, lines exact, gap below", true, 28, 5, 28},
        {"split band, one line more", true, 29, 0, 28},
        {"whole band, a unit more", false, 27, 11, 0},
        {"list pitch, whole band, exact", false, 28, 0, 28, 12.822},
        {"list pitch, split band, one line more", true, 29, 10, 28, 12.822},
    };
    for (const Case& c : cases) {
        TReport r = ParseReport(SmallTemplate(c.split));
        ReportObject& memo = r.Memo("txtRighe");
        memo.lineHeight = c.pitch;
        // The title takes all of the printable height but 28 pitches.
        r.Band("ReportTitle").height = r.Page("Page").PrintableHeight() - 28 * c.pitch;
        QStringList expected;
        for (int i = 1; i <= c.lines; ++i)
            expected << QStringLiteral("riga %1").arg(i);
        memo.lines = expected;
        memo.height = c.lines * c.pitch;
        r.Band("MasterData").height = memo.height + c.gap;
        r.Prepare();
        const auto& pages = r.PreparedPages();

        EXPECT_EQ(PrintedLines(r), expected) << c.name;
        ASSERT_EQ(pages.size(), 2u) << c.name;
        const ReportObject* first = pages[0].Find("txtRighe");
        EXPECT_EQ(first ? int(first->lines.size()) : 0, c.linesOnFirst) << c.name;
        for (const PreparedPage& p : pages)
            for (const PreparedBand& b : p.bands)
                EXPECT_LE(b.top + b.height, kBottom + 1e-9)
                    << c.name << " " << b.name.toStdString();
        const PreparedBand* footer = pages[1].FindBand("Footer");
        ASSERT_NE(footer, nullptr) << c.name;
        // When every line stayed on the first sheet, the lines reach the bottom margin and the
        // second sheet holds only the footer at the top margin, even when a gap below the lines
        // did not fit.
        if (c.linesOnFirst == c.lines) {
            EXPECT_NEAR(pages[0].FindBand("MasterData")->top + 28 * c.pitch, kBottom, 1e-6)
                << c.name;
            EXPECT_EQ(pages[1].bands.size(), 1u) << c.name;
            EXPECT_NEAR(footer->top, kTop, 1e-9) << c.name;
        }
    }
}

TEST(ReportPrepare, ABandThatMayNotSplitMovesWholeToTheNextSheet) {
    // 20 lines make a 205-unit band, which fits on one sheet together with the title and the
    // footer.
    const TReport r = WithLines(20, false);
    const auto& pages = r.PreparedPages();
    ASSERT_EQ(pages.size(), 1u);
    const TReport tall = WithLines(27, false); // 20 + 275 + 20 > 302.36
    ASSERT_EQ(tall.PreparedPages().size(), 2u);
    // The 275-unit band fits below the title, 295 of 302.36 units, so its lines stay whole on the
    // first sheet and only the footer moves on.
    EXPECT_EQ(tall.PreparedPages()[0].Find("txtRighe")->lines.size(), 27);
    EXPECT_EQ(tall.PreparedPages()[1].bands.front().name, "Footer");
}

TEST(ReportPrepare, ABandTallerThanASheetThatCannotBreakEndsCutOff) {
    // Without lines to break at, the band is printed cut at the bottom instead of pushing
    // sheet after sheet for ever.
    TReport r = ParseReport(
        SmallTemplate(true, R"(, {"name": "imgGrande", "kind": "picture", "height": 900})"));
    // The picture leaves the band nothing to break at, and 900 units is more than any sheet holds.
    r.Band("MasterData").height = 900;
    r.Prepare();
    const auto& pages = r.PreparedPages();
    // The band does not fit below the title, so it moves to the second sheet and is cut there to
    // the printable height; the footer goes to the third sheet.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].bands.front().name, "MasterData");
    EXPECT_NEAR(pages[1].bands.front().height, kBottom - kTop, 1e-9);
    EXPECT_EQ(pages[2].bands.front().name, "Footer");
}

TEST(ReportPrepare, PreparingAgainDiscardsTheEarlierSheets) {
    TReport r = WithLines(100);
    ASSERT_GT(r.PreparedPages().size(), 1u);
    ReportObject& memo = r.Memo("txtRighe");
    memo.lines = QStringList{"sola"};
    memo.height = 10;
    r.Band("MasterData").height = 15;
    r.Prepare();
    ASSERT_EQ(r.PreparedPages().size(), 1u);
    // Only the second run's sheets remain.
    EXPECT_EQ(PrintedLines(r), QStringList{"sola"});
}

TEST(ReportPrepare, ObjectsOnThePageItselfPrintOnceAtTheirPlace) {
    TReport r = ParseReport(R"({"pages": [
        {"name": "Data", "kind": "data"},
        {"name": "Page1", "paperWidth": 210, "paperHeight": 297, "margins": [10, 10, 10, 10],
         "objects": [{"name": "a", "left": 10, "top": 20, "width": 30, "height": 5, "text": "x"},
                     {"name": "b", "kind": "line", "left": 5, "top": 900, "width": 40}]}]})");
    r.Prepare();
    ASSERT_EQ(r.PreparedPages().size(), 1u);
    const PreparedPage& p = r.PreparedPages()[0];
    ASSERT_EQ(p.objects.size(), 2u);
    // Objects placed on the page itself are offset by the margins only: 10 mm in units plus the
    // object's own 10 units.
    EXPECT_NEAR(p.Find("a")->left, 10 * kUnitsPerMm + 10, 1e-9);
    EXPECT_NEAR(p.Find("a")->top, 10 * kUnitsPerMm + 20, 1e-9);
    // b's top of 900 is below the sheet, yet it is still among the sheet's objects.
    EXPECT_EQ(p.Find("b")->kind, ReportObject::Kind::Line);
}

} // namespace
