// Text as a person types or pastes it: limits that count characters, not UTF-16 units, and
// accents pasted as separate marks, which the 8-bit code page has composed.
#include "tests/fault/fault_fixture.h"
#include "tests/support/archivesteps.h"

#include "archive/frmimpostaavvio.h"
#include "archive/frmimpostacampi.h"
#include "archive/frmmenuimpostazioni.h"
#include "platform/text.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace qvtest;

namespace {

// One character outside the Basic Multilingual Plane, two UTF-16 units, so a limit counted in
// units would let in only half as many.
const QString kEmoji = QStringLiteral("😀");

// Goes through the system clipboard and QLineEdit::paste, so the box handles it as it would a
// user's paste, focus included.
void PasteInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    QGuiApplication::clipboard()->setText(text);
    box->paste();
}

// The text is whole: no half of a surrogate pair anywhere.
bool Whole(const QString& s) {
    // A high surrogate followed by a low one is stepped over as one character; any other surrogate
    // is half a pair. "a😀" passes, "a" plus only the emoji's first unit fails.
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        else if (s.at(i).isSurrogate())
            return false;
    }
    return true;
}

// Both openers hide the password and record windows first, so only the start window is showing
// when its settings button is clicked.
class TypedText : public FaultTest {
protected:
    void OpenStartSettings() {
        frmPassword->Hide();
        frmDatabase->Hide();
        frmAvvio->Show();
        frmAvvio->ui.cmdImpostazioni->click();
        frmMenuImpostazioni->ui.btnImpostaAvvio->click();
    }
    void OpenFieldTitles() {
        frmPassword->Hide();
        frmDatabase->Hide();
        frmAvvio->Show();
        frmAvvio->ui.cmdImpostazioni->click();
        frmMenuImpostazioni->ui.btnImpostaCampi->click();
    }
};

} // namespace

TEST_F(TypedText, BoxLimitsCountCharactersNotUtf16Units) {
    const struct {
        const char* name;
        // Opens whichever window holds the box and returns it; settings boxes need their windows
        // shown before they can be reached.
        std::function<QLineEdit*()> box;
        int limit;
    } boxes[] = {
        {"record field 1", [&] { return Editor().txtCampo01; }, 50},
        {"record field 20", [&] { return Editor().txtCampo20; }, 250},
        {"record code", [&] { return Editor().txtCodice; }, 50},
        {"record note", [&] { return Editor().txtNote; }, 250},
        {"archive name",
         [&] {
             OpenStartSettings();
             return frmImpostaAvvio->ui.txtNomeArchivio;
         },
         250},
        {"field title 7",
         [&] {
             OpenFieldTitles();
             return frmImpostaCampi->Box(7);
         },
         250},
    };
    for (const auto& b : boxes) {
        QLineEdit* box = b.box();
        // A character typed goes in as one.
        box->clear();
        // A key event carrying the emoji as its text and no key code types it as one keystroke.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, kEmoji, Qt::NoModifier);
        EXPECT_EQ(box->text(), kEmoji) << b.name;
        // Exactly the limit fits, pasted or typed one at a time.
        box->clear();
        // For limit 50 this is 100 UTF-16 units, and all 50 characters must go in; the emoji and
        // "x" typed next are both refused.
        PasteInto(box, kEmoji.repeated(b.limit));
        EXPECT_EQ(qv::CharCount(box->text()), b.limit) << b.name;
        for (const QString& key : {kEmoji, QStringLiteral("x")})
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key, Qt::NoModifier);
        EXPECT_EQ(box->text(), kEmoji.repeated(b.limit)) << b.name;

        // Beyond it, what was pasted last is cut, never half a character.
        box->clear();
        // Limit-1 characters leave room for exactly one. With 49 'a' and the cursor after the
        // first, only the first of the three emoji goes in: "a😀" then 48 'a', 50 characters in 51
        // units.
        box->setText(QString(b.limit - 1, QLatin1Char('a')));
        box->setCursorPosition(1);
        PasteInto(box, kEmoji.repeated(3));
        EXPECT_EQ(box->text(), "a" + kEmoji + QString(b.limit - 2, QLatin1Char('a'))) << b.name;
        EXPECT_TRUE(Whole(box->text())) << b.name;

        // Text set from code is cut at its end, as a maximum length cuts it.
        box->setText(QString(b.limit, QLatin1Char('b')) + kEmoji);
        // The emoji past the limit is dropped whole, not left as one unit.
        EXPECT_EQ(box->text(), QString(b.limit, QLatin1Char('b'))) << b.name;
        // Several entries reuse the same record-editor boxes, so each is left empty for the next.
        box->clear();
    }
}

TEST_F(TypedText, ALetterWithASeparateAccentCountsAsTheOneCharacterStored) {
    // A combining acute and a combining grave, marks that follow their letter.
    const QString acute = QString(QChar(0x301));
    const QString grave = QString(QChar(0x300));
    const auto a = [](int n) { return QString(n, QLatin1Char('a')); };
    const auto field1 = [&] { return Editor().txtCampo01; };
    enum How { Pasted, Typed };
    const struct {
        const char* name;
        std::function<QLineEdit*()> box;
        QString before; // the box's text, the cursor after `at` characters of it
        int at;
        How how; // typed: one key per UTF-16 unit
        QString input;
        QString after;
        int cursor;
    } cases[] = {
        {"the accent pasted completes the limit", field1, a(49), 49, Pasted, "e" + acute,
         a(49) + "é", 50},
        {"the accent typed after its letter", field1, a(49), 49, Typed, "e" + acute, a(49) + "é",
         50},
        {"one character beyond: what came last goes, not the accent", field1, a(49), 49, Pasted,
         "e" + acute + "x", a(49) + "é", 50},
        {"pasted inside the text, the cursor after the letter", field1, a(49), 1, Pasted,
         "e" + acute, "aé" + a(48), 2},
        {"a mark with no letter of its own still counts", field1, a(49), 49, Pasted, "q" + acute,
         a(49) + "q", 50},
        {"the record note", [&] { return Editor().txtNote; }, a(249), 249, Pasted, "e" + acute,
         a(249) + "é", 250},
        {"the summary's code",
         [&] {
             // The summary window, opened from the start window, whose box takes 30 characters: 29
             // 'a' plus the accented letter.
             frmPassword->Hide();
             frmDatabase->Hide();
             frmAvvio->Show();
             frmAvvio->ui.cmdClienti->click();
             return frmMenuRiepilogo->ui.txtTipologia;
         },
         a(29), 29, Typed, "o" + grave, a(29) + "ò", 30},
    };
    for (const auto& c : cases) {
        QLineEdit* box = c.box();
        box->setText(c.before);
        box->setCursorPosition(c.at);
        // Pasted input arrives at once; typed input one UTF-16 unit per key, so the mark comes on
        // its own after a letter that already filled the limit.
        if (c.how == Pasted) {
            PasteInto(box, c.input);
        } else {
            box->setFocus();
            for (const QChar unit : c.input)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(unit),
                                    Qt::NoModifier);
        }
        EXPECT_EQ(box->text(), c.after) << c.name;
        // The cursor counts the composed letter as one unit: after "aé" it stands at 2.
        EXPECT_EQ(box->cursorPosition(), c.cursor) << c.name;
        box->clear();
    }
    // Closes the summary window that the last case opened.
    frmMenuRiepilogo->btnEsciClick();

    // What the box holds is what is stored: the accented letter is the fiftieth character.
    TypeNewRecord(QString());
    PasteInto(Editor().txtCampo01, a(49) + "e" + acute);
    frmDatabase->cmdSalvaClick();
    // Saving shows one message; taking it leaves none for later checks.
    ASSERT_EQ(TakeMessages().size(), 1u);
    qv::ArchiveFile archive;
    // CountRecords gives the number of records, so the one just saved is read as the last.
    ReadRecord(archive, CountRecords(archive));
    // The stored bytes are 49 'a' and then the 8-bit code-page byte of é, one byte for the
    // composed letter.
    EXPECT_EQ(archive.Record().TrimmedBytes(qv::TScheda::Campo01), a(49).toLatin1() + "\xE9");
}

// Each emoji counts as one character: 50 fill field 1 and 250 the note, and each is stored as one
// "?", the 8-bit code page having no such character.
TEST_F(TypedText, FiftyEmojiAreStoredAsFiftyCharacters) {
    TypeNewRecord(QString());
    PasteInto(Editor().txtCampo01, kEmoji.repeated(50));
    PasteInto(Editor().txtNote, kEmoji.repeated(250));
    frmDatabase->cmdSalvaClick();
    ASSERT_EQ(TakeMessages().size(), 1u);
    qv::ArchiveFile archive;
    ReadRecord(archive, 1);
    EXPECT_EQ(archive.Record().Field(qv::TScheda::Campo01), QString(50, QLatin1Char('?')));
    EXPECT_EQ(archive.Record().Field(qv::TScheda::Note), QString(250, QLatin1Char('?')));

    // Field titles go to the settings file as UTF-8, so the same kind of text keeps all 250 emoji
    // there.
    OpenFieldTitles();
    PasteInto(frmImpostaCampi->Box(1), kEmoji.repeated(250));
    frmImpostaCampi->ui.btnApplica->click();
    EXPECT_TRUE(
        folder.read("Archivio.ini").contains("\nCampo 01=" + kEmoji.repeated(250).toUtf8() + "\n"));
}

TEST_F(TypedText, AccentsPastedAsSeparateMarksAreStoredAsTheirLetters) {
    const auto mark = [](char16_t c) { return QString(QChar(c)); };
    const struct {
        QString typed;
        QByteArray stored; // in the record and in the export
    } cases[] = {
        {"Citta" + mark(0x300), "Citt\xE0"},
        {"Perche" + mark(0x301) + " no", "Perch\xE9 no"},
        {"E" + mark(0x300) + " qui" + mark(0x300), "\xC8 qu\xEC"},
    };
    // Each case saves a new record and reads back the last one, so the check sees this case's
    // bytes: "Citta" with a grave becomes "Citt\xE0".
    for (const auto& c : cases) {
        TypeNewRecord(QString());
        PasteInto(Editor().txtCampo01, c.typed);
        frmDatabase->cmdSalvaClick();
        qv::ArchiveFile archive;
        ReadRecord(archive, CountRecords(archive));
        EXPECT_EQ(archive.Record().TrimmedBytes(qv::TScheda::Campo01), c.stored)
            << c.typed.toStdString();
    }
    // Drops the save messages so the export starts with none.
    TakeMessages();

    // The export: the records as stored, and a cell typed with separate marks.
    Use<TfrmExpDatabase>([&](TfrmExpDatabase* w) {
        // Row 0, column 2 of the export grid gets a letter with a separate grave, composed like
        // the records.
        ASSERT_TRUE(w->Grid()->setData(w->Grid()->index(0, 2), "Piu" + mark(0x300)));
        w->cmdEsportaClick();
    });
    // Each record's stored bytes appear whole between cell tags, and the edited cell as its
    // composed code-page byte.
    const QByteArray xls = folder.read("Database.xls");
    for (const auto& c : cases)
        EXPECT_TRUE(xls.contains(">" + c.stored + "</td>")) << c.typed.toStdString();
    EXPECT_TRUE(xls.contains(">Pi\xF9</td>"));
}
