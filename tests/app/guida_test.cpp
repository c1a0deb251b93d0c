// The user guide as the build writes it, by the mkguida tool that is built beside the tests.
// Its text is read back with pdftotext and its pages drawn with pdftoppm (poppler-utils).
#include "app/helptexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Text as pdftotext gives it back, made comparable: ligatures such as "ﬁ" split into their
// letters, every run of blanks and line breaks one blank.
QString Plain(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.normalized(QString::NormalizationForm_KC)
        .replace(blanks, QStringLiteral(" "))
        .trimmed();
}

class Guide : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
        const QString tool = QCoreApplication::applicationDirPath() + "/mkguida";
        ASSERT_TRUE(QFileInfo(tool).isExecutable()) << tool.toStdString();
        pdf = dir.filePath("Guida.pdf");
        ASSERT_EQ(QProcess::execute(tool, {pdf}), 0);
    }

    QString Run(const QString& program, const QStringList& arguments) {
        QProcess p;
        p.start(program, arguments);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir dir;
    QString pdf;
};

// The title page, then every topic: its title and its paragraphs, each exactly once and in
// order, nothing left out, repeated or added, and no blank page.
TEST_F(Guide, HoldsEveryHelpParagraphOnceInOrder) {
    QStringList expected{QStringLiteral("Quorvane - Guida all'utilizzo")};
    for (const qv::HelpTopic& topic : qv::AllHelpTopics())
        expected << topic.title << topic.paragraphs;
    QStringList pages = Run("pdftotext", {pdf, "-"}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // after the last page's form feed
    ASSERT_GT(pages.size(), 1);
    // Piece after piece, each right where the one before ends, and nothing after the last.
    const QString all = Plain(pages.join(QLatin1Char(' ')));
    qsizetype at = 0;
    for (const QString& piece : expected) {
        const QString p = Plain(piece);
        if (!QStringView(all).mid(at).startsWith(p)) {
            ADD_FAILURE() << "expected: " << p.toStdString()
                          << "\nfound:    " << all.mid(at, p.size()).toStdString();
            break;
        }
        at += p.size() + 1;
    }
    EXPECT_GE(at, all.size()) << "more text: " << all.mid(at).left(200).toStdString();

    for (qsizetype i = 0; i < pages.size(); ++i)
        EXPECT_FALSE(Plain(pages[i]).isEmpty()) << "page " << i + 1 << " is blank";
    // A title never closes a page: it moves on with the lines under it.
    for (const qv::HelpTopic& topic : qv::AllHelpTopics())
        for (const QString& page : pages)
            EXPECT_FALSE(Plain(page).endsWith(topic.title)) << topic.title.toStdString();
}

// Nothing is drawn into the 20 mm margins of any page.
TEST_F(Guide, KeepsEveryLineInsideTheMargins) {
    Run("pdftoppm", {"-r", "40", "-gray", pdf, dir.filePath("pagina")});
    const QStringList files = QDir(dir.path()).entryList({"pagina*.pgm"}, QDir::Files, QDir::Name);
    ASSERT_GT(files.size(), 1);
    for (const QString& name : files) {
        const QImage page(dir.filePath(name));
        ASSERT_FALSE(page.isNull()) << name.toStdString();
        const int margin = qRound(19.0 / 25.4 * 40); // a little inside the 20 mm
        const QRect text(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
        bool inked = false;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const bool ink = qGray(page.pixel(x, y)) < 224;
                inked = inked || ink;
                if (ink && !text.contains(x, y)) {
                    ADD_FAILURE() << name.toStdString() << " ink at " << x << "," << y;
                    return;
                }
            }
        EXPECT_TRUE(inked) << name.toStdString() << " is blank";
    }
}

} // namespace
