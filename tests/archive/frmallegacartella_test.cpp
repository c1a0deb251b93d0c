/*
 * Tests the attachments window, which the record editor fills with up to three file paths and
 * descriptions. Each of the three blocks holds a path box, a description box, a browse button, an
 * Apri button and an eraser label. The tests check that Apri is enabled only while its path is not
 * blank. They check that browsing and erasing change only their own block's path, and that Apri
 * hands the opener the trimmed path in double quotes. Applica copies all six values, trimmed, into
 * the editor's labels only when the window's lblMemory holds the expected tag, while Annulla never
 * writes. A last test checks the tab order. The fixture builds on FormsTest, whose dialogs,
 * opener, folder and WhenModal the tests drive.
 */
#include "archive/frmallegacartella.h"
#include "archive/frmdatabase.h"
#include "platform/text.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <stdexcept>

using namespace qvtest;

namespace {

// A file dialog that fails while it is shown.
class FailingDialogs : public qv::DialogBackend {
public:
    // Counting messages and answering OK lets a test prove that a failure was shown to nobody.
    qv::MsgButton Message(QWidget*, qv::MsgKind, const QString&) override {
        ++messages;
        return qv::MsgButton::OK;
    }
    // The filter is kept before throwing, so the test can still inspect the patterns that were
    // offered.
    QString OpenFile(QWidget*, const QString&, const QString& f) override {
        filter = f;
        throw std::runtime_error("dialog failed");
    }
    int messages = 0;
    QString filter;
};

// Entry i belongs to block i + 1; an empty initializer gives six empty strings.
struct Attachments {
    QString file[3];
    QString desc[3];
};

class AttachmentsWindow : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The labels start at known values, so each test can tell what Applica wrote from what was
        // already there.
        SetEditorLabels({{"/old/uno.pdf", "/old/due.pdf", "/old/tre.pdf"}, {"uno", "due", "tre"}});
    }

    // Created and filled as the record editor does before showing it.
    TfrmAllegaCartella* Open(const Attachments& a, const QString& tag = "database") {
        // Parented to the editor as the program does it, yet each test deletes the window itself
        // when done.
        auto* w = new TfrmAllegaCartella(frmDatabase);
        // The tag decides whether Applica writes back; the tests vary it to show which values are
        // accepted.
        w->ui.lblMemory->setText(tag);
        // The values are trimmed as the editor trims them, so the boxes start without surrounding
        // blanks.
        w->ui.txtFile01->setText(qv::Trim(a.file[0]));
        w->ui.txtDesc01->setText(qv::Trim(a.desc[0]));
        w->ui.txtFile02->setText(qv::Trim(a.file[1]));
        w->ui.txtDesc02->setText(qv::Trim(a.desc[1]));
        w->ui.txtFile03->setText(qv::Trim(a.file[2]));
        w->ui.txtDesc03->setText(qv::Trim(a.desc[2]));
        return w;
    }

    static void SetEditorLabels(const Attachments& a) {
        Ui::TfrmDatabase& e = frmDatabase->ui;
        QLabel* files[] = {e.lblFile01, e.lblFile02, e.lblFile03};
        QLabel* descs[] = {e.lblDesc01, e.lblDesc02, e.lblDesc03};
        for (int i = 0; i < 3; ++i) {
            files[i]->setText(a.file[i]);
            descs[i]->setText(a.desc[i]);
        }
    }

    static QStringList EditorLabels() {
        const Ui::TfrmDatabase& e = frmDatabase->ui;
        // Path and description are interleaved per block, in the same order as the expected lists
        // in the tests.
        return {e.lblFile01->text(), e.lblDesc01->text(), e.lblFile02->text(),
                e.lblDesc02->text(), e.lblFile03->text(), e.lblDesc03->text()};
    }

    struct Block {
        QLineEdit* file;
        QLineEdit* desc;
        QPushButton* browse;
        QPushButton* open;
        QLabel* clear;
    };
    // Groups the widgets by block so one loop can check all three in the same way.
    static std::array<Block, 3> Blocks(TfrmAllegaCartella* w) {
        return {{{w->ui.txtFile01, w->ui.txtDesc01, w->ui.btnSfoglia01, w->ui.btnApri01,
                  w->ui.imgCancella01},
                 {w->ui.txtFile02, w->ui.txtDesc02, w->ui.btnSfoglia02, w->ui.btnApri02,
                  w->ui.imgCancella02},
                 {w->ui.txtFile03, w->ui.txtDesc03, w->ui.btnSfoglia03, w->ui.btnApri03,
                  w->ui.imgCancella03}}};
    }
};

TEST_F(AttachmentsWindow, OpenIsEnabledExactlyWhileThePathIsNotBlank) {
    // A record without attachments: six empty boxes, three disabled Apri buttons.
    TfrmAllegaCartella* w = Open({});
    for (const Block& b : Blocks(w)) {
        EXPECT_TRUE(b.file->text().isEmpty());
        EXPECT_TRUE(b.desc->text().isEmpty());
        EXPECT_FALSE(b.open->isEnabled());
    }
    delete w;

    // The caller's filling decides before the window is shown; every later change follows.
    w = Open({{"", "/home/anna/foto.jpg", ""}, {"solo descrizione", "", ""}});
    EXPECT_FALSE(w->ui.btnApri01->isEnabled());
    EXPECT_TRUE(w->ui.btnApri02->isEnabled());
    EXPECT_FALSE(w->ui.btnApri03->isEnabled());
    const struct {
        const char* text;
        bool enabled;
    } paths[] = {
        {"/a.txt", true}, {"   ", false}, {" \t", false}, {" /b c.txt ", true}, {"", false}};
    for (const Block& b : Blocks(w))
        for (const auto& p : paths) {
            b.file->setText(QString::fromUtf8(p.text));
            EXPECT_EQ(b.open->isEnabled(), p.enabled)
                << b.file->objectName().toStdString() << " '" << p.text << "'";
        }
    delete w;
}

TEST_F(AttachmentsWindow, BrowseSetsOnlyThePathOfItsBlock) {
    TfrmAllegaCartella* w = Open({{}, {"uno", "due", "tre"}});
    const auto blocks = Blocks(w);
    for (int i = 0; i < 3; ++i) {
        const Block& b = blocks[i];
        const QString first = QStringLiteral("/home/anna/Documenti/primo %1.pdf").arg(i);
        const QString second = QStringLiteral("/home/anna/LEGGIMI %1").arg(i);
        dialogs.fileDialogTitles.clear();
        dialogs.files = {first};
        // The click uses up the one queued name; the next click finds none, which stands for a
        // cancelled dialog.
        b.browse->click();
        EXPECT_EQ(dialogs.fileDialogTitles, QStringList{"Selezionare il file da allegare:"});
        EXPECT_EQ(b.file->text(), first);
        EXPECT_TRUE(b.open->isEnabled());
        // Cancelled: nothing changes.
        b.browse->click();
        EXPECT_EQ(b.file->text(), first);
        EXPECT_TRUE(b.open->isEnabled());
        // Browsing again replaces the path; the description stays.
        dialogs.files = {second};
        b.browse->click();
        EXPECT_EQ(b.file->text(), second);
        // The description is untouched by browsing, for every block.
        EXPECT_EQ(b.desc->text(), (QStringList{"uno", "due", "tre"}[i]));
    }
    EXPECT_EQ(w->ui.txtFile01->text(), QStringLiteral("/home/anna/LEGGIMI 0"));
    EXPECT_EQ(w->ui.txtFile02->text(), QStringLiteral("/home/anna/LEGGIMI 1"));
    // Browsing, including a cancel, shows no message box.
    EXPECT_TRUE(dialogs.shown.empty());
    delete w;
}

TEST_F(AttachmentsWindow, AFailingFileDialogEmptiesThePathSilentlyAndAnyFileCanBeChosen) {
    TfrmAllegaCartella* w = Open({{"/a.pdf", "/b.pdf", "/c.pdf"}, {"uno", "due", "tre"}});
    FailingDialogs failing;
    qv::SetDialogBackend(&failing);
    w->ui.btnSfoglia02->click();
    qv::SetDialogBackend(&dialogs);
    // A throwing dialog empties the path and disables Apri; the description and the other blocks
    // keep their text.
    EXPECT_EQ(w->ui.txtFile02->text(), QString());
    EXPECT_FALSE(w->ui.btnApri02->isEnabled());
    EXPECT_EQ(w->ui.txtDesc02->text(), QStringLiteral("due"));
    EXPECT_EQ(w->ui.txtFile01->text(), QStringLiteral("/a.pdf"));
    EXPECT_EQ(failing.messages, 0);
    // The dialog restricts no file type: its patterns let through names with and without
    // an extension.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\(([^)]*)\\)$")).match(failing.filter);
    ASSERT_TRUE(m.hasMatch()) << failing.filter.toStdString();
    // The patterns are taken from the parentheses at the end of the filter; QDir::match accepts a
    // name if any one pattern matches it.
    const QStringList patterns = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const char* name : {"LEGGIMI", "foto.jpg", ".nascosto", "archivio.tar.gz"})
        EXPECT_TRUE(QDir::match(patterns, QString::fromLatin1(name))) << name;
    delete w;
}

TEST_F(AttachmentsWindow, TheEraserEmptiesThePathAndKeepsTheDescription) {
    TfrmAllegaCartella* w = Open({{"/a.pdf", "", "/c.pdf"}, {"uno", "due", "tre"}});
    w->Show();
    QApplication::processEvents();
    // The eraser is a label, so it is clicked with the mouse rather than through a click() call.
    QTest::mouseClick(w->ui.imgCancella01, Qt::LeftButton);
    EXPECT_EQ(w->ui.txtFile01->text(), QString());
    EXPECT_FALSE(w->ui.btnApri01->isEnabled());
    EXPECT_EQ(w->ui.txtDesc01->text(), QStringLiteral("uno"));
    EXPECT_EQ(w->ui.txtFile03->text(), QStringLiteral("/c.pdf")); // only its own block
    // On an empty path nothing changes.
    QTest::mouseClick(w->ui.imgCancella02, Qt::LeftButton);
    EXPECT_EQ(w->ui.txtFile02->text(), QString());
    EXPECT_EQ(w->ui.txtDesc02->text(), QStringLiteral("due"));
    EXPECT_FALSE(w->ui.btnApri02->isEnabled());
    delete w;
}

TEST_F(AttachmentsWindow, OpenHandsTheTrimmedPathInQuotesAndTheWindowStays) {
    const QString odd = QStringLiteral("/tmp/la \"mia\" $HOME `id` \\cartella/perché.pdf");
    TfrmAllegaCartella* w = Open({{"/home/anna/a b.pdf", odd, ""}, {}});
    // Typed blanks around a path on screen are not part of it.
    w->ui.txtFile03->setText(QStringLiteral("  /home/anna/nuovo.odt  "));
    w->Show();
    w->ui.btnApri01->click();
    w->ui.btnApri02->click();
    w->ui.btnApri03->click();
    // The inner quotes, dollar signs, backticks and backslashes pass through unchanged; only the
    // blanks typed around the third path are dropped.
    EXPECT_EQ(opener.opened, (QStringList{"\"/home/anna/a b.pdf\"", "\"" + odd + "\"",
                                          "\"/home/anna/nuovo.odt\""}));
    EXPECT_TRUE(w->isVisible());
    // These files do not exist, yet opening them raises no message.
    EXPECT_TRUE(dialogs.shown.empty()); // a missing file is nobody's message here
    delete w;
}

TEST_F(AttachmentsWindow, ApplyWithTheCallerTagWritesAllSixLabelsTrimmedAndCloses) {
    // A tag with blanks around it is accepted, so the tag is compared after trimming; the next
    // test shows that case and inner spacing are not forgiven.
    for (const char* tag : {"database", " database "}) {
        SetEditorLabels({{"/old/uno.pdf", "/old/due.pdf", "/old/tre.pdf"}, {"uno", "due", "tre"}});
        TfrmAllegaCartella* w =
            Open({{"/old/uno.pdf", "/old/due.pdf", "/old/tre.pdf"}, {"uno", "due", "tre"}},
                 QString::fromLatin1(tag));
        dialogs.files = {"/home/anna/nuovo.pdf"};
        // The callback runs once the window is up as a modal window; it browses in block 3, erases
        // path 1, retypes description 2 with blanks, and then applies.
        WhenModal([&](QWidget*) {
            w->ui.btnSfoglia03->click();
            QTest::mouseClick(w->ui.imgCancella01, Qt::LeftButton);
            w->ui.txtDesc02->setText(QStringLiteral("  nuova descrizione\t "));
            w->ui.btnApplica->click();
        });
        w->ShowModal(); // returns only when the window closes
        delete w;
        // Path 1 is empty, description 2 is trimmed, path 3 is the chosen file, and untouched
        // values are copied back as they were.
        EXPECT_EQ(EditorLabels(), (QStringList{"", "uno", "/old/due.pdf", "nuova descrizione",
                                               "/home/anna/nuovo.pdf", "tre"}))
            << tag;
        // Applica writes only the labels; no archive file appears.
        EXPECT_FALSE(folder.exists("Database.pro")) << tag; // only the editor's Save stores them
    }
}

TEST_F(AttachmentsWindow, WithoutTheExactTagApplyDoesNothingAndCancelNeverWrites) {
    const QStringList before = EditorLabels();
    // Wrong case, empty, the label's own object name and a space inside the word are all refused.
    for (const char* tag : {"Database", "DATABASE", "", "lblMemory", "data base"}) {
        TfrmAllegaCartella* w = Open({}, QString::fromLatin1(tag));
        bool stayed = false;
        WhenModal([&](QWidget*) {
            w->ui.txtDesc01->setText(QStringLiteral("cambiata"));
            w->ui.btnApplica->click();
            QApplication::processEvents();
            // With a wrong tag, Applica leaves the window open and still modal.
            stayed = w->isVisible() && w->IsModalRunning();
            w->close(); // no title-bar button either
            w->ui.btnAnnulla->click();
        });
        w->ShowModal();
        delete w;
        EXPECT_TRUE(stayed) << tag;
        // Neither the refused Applica nor Annulla changed a label.
        EXPECT_EQ(EditorLabels(), before) << tag;
    }
    // Annulla after browsing and typing, with the tag: the editor keeps what it had.
    TfrmAllegaCartella* w = Open({}, QStringLiteral("database"));
    dialogs.files = {"/home/anna/x.pdf"};
    WhenModal([&](QWidget*) {
        w->ui.btnSfoglia01->click();
        w->ui.txtDesc01->setText(QStringLiteral("cambiata"));
        w->ui.btnAnnulla->click();
    });
    w->ShowModal();
    delete w;
    // Even with the right tag, Annulla discards a browsed path and a typed description.
    EXPECT_EQ(EditorLabels(), before);
}

TEST_F(AttachmentsWindow, TabGoesThroughTheBlocksThenApplyAndCancel) {
    // All three paths are non-empty, so the Apri buttons are enabled and can take focus.
    TfrmAllegaCartella* w = Open({{"/a", "/b", "/c"}, {}});
    w->Show();
    w->activateWindow();
    // Focus moves only inside the active window, so the test waits until the window is active
    // before pressing Tab.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->ui.txtFile01->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    // Thirteen presses visit fourteen widgets: path, browse, Apri and description for each block,
    // then Applica and Annulla; the eraser labels are not in the chain.
    for (int i = 0; i < 13; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order,
              (QStringList{"txtFile01", "btnSfoglia01", "btnApri01", "txtDesc01", "txtFile02",
                           "btnSfoglia02", "btnApri02", "txtDesc02", "txtFile03", "btnSfoglia03",
                           "btnApri03", "txtDesc03", "btnApplica", "btnAnnulla"}));
    delete w;
}

} // namespace
