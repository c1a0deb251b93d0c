// Real printing, to a PDF file through the same drawing the printer gets; its text is read
// back with pdftotext (poppler-utils) when that is installed.
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/gui/reportoutput.h"
#include "reports/listreport.h"
#include "reports/recordreport.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Every test here is skipped when pdftotext cannot be found, so machines without it still pass.
class PdfPrint : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        SetDateSettings();
        SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(16, 45, 30)); });
    }
    void TearDown() override { SetClock({}); }

    // Prints the report to a PDF file and returns its text, one string per page.
    QStringList PrintedText(const TReport& report) {
        // The PDF goes into the fixture's temporary directory, which is removed along with it. The
        // printer is set up from the report before PDF output is chosen, and then RenderReport
        // draws the pages. pdftotext -layout keeps the columns apart and writes to standard
        // output.
        const QString pdf = dir.filePath("stampa.pdf");
        QPrinter printer(QPrinter::HighResolution);
        SetUpPrinter(printer, report);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        RenderReport(printer, report);
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        // Waits up to 30 seconds. A timeout fails the test, but whatever text was read is still
        // returned.
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput())
            .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
};

TEST_F(PdfPrint, TheListPrintsItsTitleItsLinesInOrderAndTheFooterAfterThem) {
    // 120 lines, so the list runs over more than one sheet.
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("%1   Rossi Mario   Via Roma %1   COD%1")
                     .arg(i, 5, 10, QLatin1Char('0'));
    TReport r = LoadListReport();
    FillListReport(r, "Riepilogo Schede", lines);
    const QStringList pages = PrintedText(r);
    // pdftotext ends each page with a form feed, so the split pieces count the sheets and must
    // match the prepared pages.
    ASSERT_EQ(qsizetype(r.PreparedPages().size()), pages.size());
    ASSERT_GT(pages.size(), 1);
    const QString all = pages.join(QLatin1Char('\f'));
    EXPECT_TRUE(pages.first().contains("Riepilogo Schede"));
    EXPECT_FALSE(pages.at(1).contains("Riepilogo Schede"));
    // Each line is searched from where the previous one was found. A strictly growing position
    // proves the lines print in order after the title.
    qsizetype at = all.indexOf("Riepilogo Schede");
    for (const QString& line : lines) {
        const qsizetype next = all.indexOf(line, at);
        ASSERT_GT(next, at) << line.toStdString();
        at = next;
    }
    EXPECT_GT(all.indexOf("Stampa eseguita in data 05/03/2024"), at);
    // The footer follows the last line and appears once across all pages.
    EXPECT_EQ(all.count("Stampa eseguita in data"), 1);
}

TEST_F(PdfPrint, TheRecordPrintsItsTitleRowsAndFooterOnOneSheet) {
    // Accented values check that such text survives into the PDF; a true flag should print as Sì.
    TReport r = LoadReport(":/reports/frmstampadatabase.report");
    RecordOnScreen rec;
    for (int i = 0; i < 20; ++i) {
        rec.titles[size_t(i)] = QStringLiteral("Campo %1:").arg(i + 1);
        rec.values[size_t(i)] = QStringLiteral("Valore numero %1 àèìòù").arg(i + 1);
    }
    rec.titles[20] = "Codice:";
    rec.values[20] = "ABC";
    rec.titles[21] = "Data:";
    rec.values[21] = "05/03/2024";
    rec.titles[22] = "Note:";
    rec.values[22] = "Una nota";
    rec.flagged = true;
    FillRecordReport(r, rec, Now());
    // Unlike the list report, this filled record report is prepared here before it is printed.
    r.Prepare();
    const QStringList pages = PrintedText(r);
    ASSERT_EQ(pages.size(), 1);
    const QString& text = pages.first();
    qsizetype at = text.indexOf("SCHEDA INFORMATIVA");
    ASSERT_GE(at, 0);
    for (int i = 0; i < 23; ++i) {
        // Title and value are escaped so they match literally. Any run of whitespace is allowed
        // between them, since -layout spaces the columns.
        const qsizetype next = text.indexOf(
            QRegularExpression(QRegularExpression::escape(rec.titles[size_t(i)]) + "\\s+" +
                               QRegularExpression::escape(rec.values[size_t(i)])),
            at);
        ASSERT_GT(next, at) << i;
        at = next;
    }
    EXPECT_GT(text.indexOf(QRegularExpression("Segnalato:\\s+Sì")), at);
    EXPECT_TRUE(text.contains("Stampa eseguita in data 05/03/2024 alle ore " +
                              LongTimeText(QTime(16, 45, 30))));
}

} // namespace
