// Text pasted with line breaks into boxes whose text becomes one line somewhere: a settings
// entry, a record field, an export cell or a printed line. Each break lands as a blank.
#include "tests/fault/fault_fixture.h"
#include "tests/support/archivesteps.h"

#include "archive/frmallegacartella.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmimpostacampi.h"
#include "archive/frmmenuimpostazioni.h"
#include "reports/frmstampadatabase.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMap>

using namespace qvtest;

namespace {

// What a person pastes: each separator between two pieces that look like settings lines.
struct Paste {
    // Labels the case in each failure message, since all eight separators run through the same
    // test body.
    const char* name;
    QString separator;
};
// Each entry must come out as exactly one blank. CR LF counts as a single break, so
// "prima\r\nseconda" must become "prima seconda" and not two blanks.
const Paste kPastes[] = {
    {"LF", "\n"},
    {"CR LF", "\r\n"},
    {"CR", "\r"},
    {"VT", "\v"},
    {"FF", "\f"},
    {"NEL", QStringLiteral("\u0085")},
    {"line separator", QStringLiteral("\u2028")},
    {"paragraph separator", QStringLiteral("\u2029")},
};

// The text goes through the system clipboard and the box's own paste() rather than setText, so it
// reaches the box the way a user's paste does. Clearing first makes the paste replace the old text
// instead of joining it at the cursor.
void PasteInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->clear();
    QGuiApplication::clipboard()->setText(text);
    box->paste();
}

class LineBreaks : public FaultTest {
protected:
    // The entries of Archivio.ini, key by key, with how often each appears.
    QMap<QString, int> Keys() const {
        // A line with '=' counts under the text before its first '=', a section header counts as a
        // whole line, and any other line is ignored. A break that survived into the file would
        // show up here as an extra key or a count of 2.
        QMap<QString, int> keys;
        const QString text = QString::fromUtf8(folder.read("Archivio.ini"));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1Char('=')))
                ++keys[line.section(QLatin1Char('='), 0, 0)];
            else if (line.startsWith(QLatin1Char('[')))
                ++keys[line];
        }
        return keys;
    }
};

} // namespace

TEST_F(LineBreaks, APastedBreakInTheStartSettingsLeavesOneLinePerKey) {
    for (const Paste& p : kPastes) {
        // The paste goes into one box while the other keeps a plain value, which checks that only
        // the pasted box changes.
        for (const bool inName : {true, false}) {
            // A fresh folder for each case, so keys written by the previous case cannot be counted
            // again.
            TearDown();
            SetUp();
            frmPassword->Hide();
            frmAvvio->Show();
            frmAvvio->ui.cmdImpostazioni->click();
            frmMenuImpostazioni->ui.btnImpostaAvvio->click();
            // Each piece after a separator reads like an ini line. If a break survived, the file
            // would gain a second "Sottotitolo Archivio", a "[Nome Campi]" section and a "Campo
            // 01" key.
            const QString pasted = "Album" + p.separator + "Sottotitolo Archivio=finto" +
                                   p.separator + "[Nome Campi]" + p.separator + "Campo 01=intruso";
            frmImpostaAvvio->ui.txtNomeArchivio->setText(QStringLiteral("Nome"));
            frmImpostaAvvio->ui.txtSottotitolo->setText(QStringLiteral("Sotto"));
            PasteInto(inName ? frmImpostaAvvio->ui.txtNomeArchivio
                             : frmImpostaAvvio->ui.txtSottotitolo,
                      pasted);
            frmImpostaAvvio->ui.btnApplica->click();
            EXPECT_TRUE(dialogs.shown.empty()) << p.name;

            const QMap<QString, int> expected{
                {"[Database]", 1}, {"Nome Archivio", 1}, {"Sottotitolo Archivio", 1}};
            EXPECT_EQ(Keys(), expected) << p.name << (inName ? " in the name" : " in the subtitle");
            // Three separators become three blanks, and the pieces stay in their order.
            const QString oneLine =
                "Album Sottotitolo Archivio=finto [Nome Campi] Campo 01=intruso";
            EXPECT_EQ(frmAvvio->ui.titNomeArchivio->text(), inName ? oneLine : "Nome") << p.name;
            EXPECT_EQ(frmAvvio->ui.titSottotitolo->text(), inName ? "Sotto" : oneLine) << p.name;
        }
    }
}

TEST_F(LineBreaks, APastedBreakInAFieldTitleLeavesOneLinePerKey) {
    for (const Paste& p : kPastes) {
        TearDown();
        SetUp();
        frmPassword->Hide();
        frmAvvio->Show();
        frmAvvio->ui.cmdImpostazioni->click();
        frmMenuImpostazioni->ui.btnImpostaCampi->click();
        frmImpostaCampi->Box(1)->setText(QStringLiteral("Autore"));
        PasteInto(frmImpostaCampi->Box(3), "Editore" + p.separator + "Campo 04=intruso");
        // The label above the box previews the title as it is stored.
        QTest::keyClick(frmImpostaCampi->Box(3), Qt::Key_End);
        EXPECT_EQ(frmImpostaCampi->Title(3)->text(), "Editore Campo 04=intruso") << p.name;
        frmImpostaCampi->ui.btnApplica->click();
        EXPECT_TRUE(dialogs.shown.empty()) << p.name;

        // The section header and Campo 01 to Campo 20, each exactly once. The arg() call pads to
        // two digits, so 3 gives "Campo 03".
        QMap<QString, int> expected{{"[Nome campi]", 1}};
        for (int n = 1; n <= 20; ++n)
            expected[QStringLiteral("Campo %1").arg(n, 2, 10, QLatin1Char('0'))] = 1;
        EXPECT_EQ(Keys(), expected) << p.name;
        Editor();
        EXPECT_EQ(frmDatabase->ui.titCampo03->text(), "Editore Campo 04=intruso") << p.name;
        // The pasted "Campo 04=intruso" must not have become the title of field 4.
        EXPECT_EQ(frmDatabase->ui.titCampo04->text(), QString()) << p.name;
    }
}

TEST_F(LineBreaks, APastedBreakInARecordBoxIsABlankOnScreenInTheRecordAndInPrint) {
    using F = qv::TScheda::FieldId;
    // The box is reached through a member pointer into the editor's UI. For the Campo boxes the
    // report row is the field number minus one, so Campo13 is row 12.
    const struct {
        QLineEdit* Ui::TfrmDatabase::*box;
        F field;
        int row; // in the record report
    } boxes[] = {
        {&Ui::TfrmDatabase::txtCampo01, F::Campo01, 0},
        {&Ui::TfrmDatabase::txtCampo13, F::Campo13, 12},
        {&Ui::TfrmDatabase::txtCodice, F::Codice, 20},
        {&Ui::TfrmDatabase::txtNote, F::Note, 22},
    };
    for (const Paste& p : kPastes) {
        // Nothing is reset between pastes, so every pass appends one more record to the same
        // archive.
        TypeNewRecord(QStringLiteral("Uno"));
        for (const auto& b : boxes)
            PasteInto(Editor().*b.box, "prima" + p.separator + "seconda");
        // The print view is taken from the screen before Save, so it shows what is printed from
        // the boxes as pasted.
        const qv::RecordOnScreen printed = RecordOnScreenOfEditor();
        frmDatabase->cmdSalvaClick();
        ASSERT_EQ(TakeMessages().size(), 1u) << p.name; // the record was stored

        qv::ArchiveFile archive;
        // The record just appended is the last one, so its index is the current record count.
        ReadRecord(archive, CountRecords(archive));
        for (const auto& b : boxes) {
            EXPECT_EQ((Editor().*b.box)->text(), "prima seconda") << p.name;
            EXPECT_EQ(printed.values[static_cast<size_t>(b.row)], "prima seconda") << p.name;
            EXPECT_EQ(archive.Record().Field(b.field), "prima seconda") << p.name;
        }
    }
}

TEST_F(LineBreaks, APastedBreakInAnAttachmentDescriptionIsABlankInTheRecord) {
    TypeNewRecord(QStringLiteral("Uno"));
    Use<TfrmAllegaCartella>(
        [&](TfrmAllegaCartella* w) {
            PasteInto(w->ui.txtDesc01, QStringLiteral("Contratto\r\nfirmato"));
            w->btnApplicaClick();
        },
        [](TfrmAllegaCartella* w) { w->ui.lblMemory->setText(QStringLiteral("database")); });
    // The description is already one line on the editor's label, before any save.
    EXPECT_EQ(Editor().lblDesc01->text(), QStringLiteral("Contratto firmato"));
    frmDatabase->cmdSalvaClick();
    qv::ArchiveFile archive;
    ReadRecord(archive, 1);
    EXPECT_EQ(archive.Record().Field(qv::TScheda::Desc01), QStringLiteral("Contratto firmato"));
}

TEST_F(LineBreaks, APastedBreakInAnExportCellIsABlankInTheFile) {
    Use<TfrmExpDatabase>([&](TfrmExpDatabase* w) {
        qv::ExportModel* grid = w->Grid();
        for (int i = 0; i < 3; ++i) {
            // Both an LF and a CR LF go into each cell, and setData must turn each break into a
            // single blank before the cell stores it.
            const QString typed = QStringLiteral("riga%1\nseguito%1\r\nfine").arg(i);
            ASSERT_TRUE(grid->setData(grid->index(i, 1), typed));
            EXPECT_EQ(grid->Cell(i, 1), QStringLiteral("riga%1 seguito%1 fine").arg(i));
        }
        w->cmdEsportaClick();
    });
    const QByteArray file = folder.read("Database.xls");
    EXPECT_TRUE(file.contains("<td style=\"text-align: left;\">riga0 seguito0 fine</td>"));
    // The breaks must not reach the file as HTML character references either.
    EXPECT_FALSE(file.contains("&#10;"));
    EXPECT_FALSE(file.contains("&#13;"));
}
