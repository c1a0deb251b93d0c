/*
 * Checks the spreadsheet export: how one cell's text becomes the bytes of the exported HTML table,
 * and how WriteSpreadsheet lays out the file and puts it in place. The file tests point the
 * program folder at a fresh temporary directory, so each test writes its own Database.xls there.
 */
#include "reports/spreadsheet.h"

#include "platform/appfolder.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;

namespace {

TEST(SpreadsheetCell, ShowsExactlyTheTextOfTheCell) {
    // Each case pairs a cell's text with its exact bytes: surrounding blanks are trimmed, markup
    // characters and a reference the user typed are escaped, characters without a single byte of
    // their own become one decimal reference each (even above U+FFFF), and CR LF become references
    // so the row stays on one line.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"", ""},
        {" \t ", ""},
        {"  Caffè  ", "Caff\xE8"},
        {QStringLiteral("Sì"), "S\xEC"},
        {QStringLiteral("€ 10 – “citazione”"), "\x80 10 \x96 \x93"
                                               "citazione\x94"},
        {"a<b & c>d", "a&lt;b &amp; c&gt;d"},
        {"&amp;", "&amp;amp;"}, // a reference typed by the user stays text
        {"\"tra virgolette\" e 'apici'", "\"tra virgolette\" e 'apici'"},
        {"chi? io?", "chi? io?"},
        {QStringLiteral("neve ☃ qui"), "neve &#9731; qui"},
        {QStringLiteral("Ω"), "&#937;"},
        {QStringLiteral("ok 😀"), "ok &#128512;"},
        {QString("a") + QChar(0xD800) + "b", "a?b"}, // half a surrogate pair
        {"riga uno\r\nriga due", "riga uno&#13;&#10;riga due"},
        {"col\tonna", "col\tonna"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpreadsheetCell(c.text), c.bytes) << c.text.toStdString();
}

class SpreadsheetFile : public ::testing::Test {
protected:
    // SetUp makes SpreadsheetPath resolve inside the temporary directory, and TearDown clears the
    // folder again so later tests see no stale setting.
    void SetUp() override { SetAppFolder(dir.path()); }
    void TearDown() override { SetAppFolder(QString()); }

    QByteArray Read(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Write(const QString& path, const QByteArray& bytes) const {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QString Cell(int row, int column) {
        return QStringLiteral("r%1c%2").arg(row).arg(column);
    }

    QTemporaryDir dir;
};

TEST_F(SpreadsheetFile, LiesBesideTheExecutable) {
    EXPECT_EQ(SpreadsheetPath(), QDir(dir.path()).filePath("Database.xls"));
}

TEST_F(SpreadsheetFile, OneLineWithEveryRowAndColumnInOrder) {
    const int rows = 3000; // more than one chunk of output
    WriteSpreadsheet(SpreadsheetPath(), rows, Cell);
    const QByteArray file = Read(SpreadsheetPath());
    EXPECT_FALSE(file.contains('\n'));
    EXPECT_FALSE(file.contains('\r'));
    EXPECT_TRUE(file.startsWith("<html "));
    EXPECT_TRUE(file.endsWith("</tr></table></body></html>"));
    // One row more than the data: the header row.
    EXPECT_EQ(file.count("<tr>"), rows + 1);
    EXPECT_EQ(file.count("<td style=\"text-align: left;\">"), rows * kSpreadsheetColumns);
    qsizetype at = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kSpreadsheetColumns; ++c) {
            // Matching the > before the label and the </td> after it keeps r1c1 from matching
            // inside r1c10.
            const QByteArray cell = ">" + Cell(r, c).toLatin1() + "</td>";
            const qsizetype next = file.indexOf(cell, at);
            // Each cell must appear strictly after the one before it, so a skipped, repeated or
            // swapped cell fails here.
            ASSERT_GT(next, at) << r << "," << c;
            at = next;
        }
}

TEST_F(SpreadsheetFile, AFailedExportLeavesThePreviousFileAsItWas) {
    Write(SpreadsheetPath(), "esportazione precedente");
    EXPECT_THROW(WriteSpreadsheet(SpreadsheetPath(), 100,
                                  [](int row, int column) -> QString {
                                      if (row == 50)
                                          throw InOutError("lettura interrotta");
                                      return Cell(row, column);
                                  }),
                 InOutError);
    EXPECT_EQ(Read(SpreadsheetPath()), "esportazione precedente");
    // Hidden files are listed too, so a temporary file left behind by the failed write would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Database.xls"});
}

TEST_F(SpreadsheetFile, APathThatCannotTakeTheFileRaises) {
    const QString folderInTheWay = QDir(dir.path()).filePath("Database.xls");
    // A directory with the file's name stands where the file would go.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Database.xls"));
    EXPECT_THROW(WriteSpreadsheet(folderInTheWay, 1, Cell), InOutError);
    // A parent folder that does not exist.
    EXPECT_THROW(WriteSpreadsheet(QDir(dir.path()).filePath("manca/Database.xls"), 1, Cell),
                 InOutError);
}

} // namespace
