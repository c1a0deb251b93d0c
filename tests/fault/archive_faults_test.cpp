// Damaged and unreachable archives, seen from every window that reads or writes it: each
// window reports (or keeps quiet) its own way, stays usable, and no record is lost.
#include "tests/fault/fault_fixture.h"

#include "lists/recordline.h"
#include "tests/support/pipe.h"

#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace qvtest;
using qv::TScheda;
using F = qv::TScheda::FieldId;

namespace {

class ArchiveFaults : public FaultTest {};

TEST_F(ArchiveFaults, AnArchiveThatIsAFolderLeavesEveryListWindowUsable) {
    BlockArchive();

    // Search: the plain box, the filters stay up; once the archive is back, Cerca works.
    Search([&](TfrmTrovaDatabase* w) {
        w->ui.txtCampo01->setText(QStringLiteral("Ro"));
        w->btnCercaClick();
        auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Plain);
        EXPECT_EQ(shown[0].text, kAccessFailure);
        EXPECT_TRUE(w->ui.panAvvio->isVisible());
        EXPECT_TRUE(ArchiveStillBlocked());

        UnblockArchive();
        folder.write("Database.pro", Bytes({Record("Rossi"), Record("Verdi"), Record("Romano")}));
        w->btnCercaClick();
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_TRUE(w->ui.panContainer->isVisible());
        EXPECT_EQ(Lines(w->ui.lstRecords).size(), 2);
        EXPECT_EQ(w->ui.lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene 2 schede."));
    });
    BlockArchive();

    // Flagged list: silent and empty; Trova still answers.
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_TRUE(Lines(w->ui.lstRecords).isEmpty());
        w->ui.txtTrova->setText(QStringLiteral("x"));
        w->btnTrovaClick();
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, kEmptyList);
    });

    // Summary: silent, total 0 and the design interval; find and print still answer, and
    // closing it hides the criteria window's wait text.
    Summary([&](TfrmRiepilogo* w) {
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(w->ui.lblTotCosti->text(), QStringLiteral("0"));
        EXPECT_EQ(w->ui.lblIntervallo->text(), QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
        w->btnTrovaClick();
        w->btnStampaClick();
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].text, kEmptyList);
        EXPECT_EQ(shown[1].kind, qv::MsgKind::Warning);
        EXPECT_EQ(shown[1].text,
                  QStringLiteral("Operazione di stampa non applicabile: il riepilogo "
                                 "non contiene nessuna voce."));
        frmMenuRiepilogo->ui.lblAttendere->show();
    });
    EXPECT_FALSE(frmMenuRiepilogo->ui.lblAttendere->isVisible());

    // Export: silent, the ten design rows; exporting them still works.
    Use<TfrmExpDatabase>([&](TfrmExpDatabase* w) {
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(w->Grid()->rowCount(), 10);
        w->cmdEsportaClick();
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].kind, qv::MsgKind::Confirmation);
        const QByteArray xls = folder.read("Database.xls");
        EXPECT_EQ(xls.count("<tr>"), 11);
        EXPECT_EQ(xls.count("<td style=\"text-align: left;\"></td>"), 240);
        EXPECT_EQ(opener.opened, QStringList{'"' + folder.path("Database.xls") + '"'});
    });
    EXPECT_TRUE(ArchiveStillBlocked());
}

// A device or a pipe in place of the archive takes every write and keeps none: it is refused
// like a folder, and whatever lies there is left as it was.
TEST_F(ArchiveFaults, ADeviceOrAPipeInPlaceOfTheArchiveIsRefusedLikeAFolder) {
    const QString path = folder.path("Database.pro");
    const QByteArray name = QFile::encodeName(path);
    std::optional<PipeInPlace> pipe;
    const struct {
        const char* name;
        std::function<bool()> make;
    } cases[] = {
        {"a link to /dev/null", [&] { return QFile::link(QStringLiteral("/dev/null"), path); }},
        {"a link to /dev/zero", [&] { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"a device node of its own",
         [&] { return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
        {"a named pipe", [&] { return pipe.emplace(path).Made(); }},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        QFile::remove(path);
        ASSERT_TRUE(c.make()) << c.name;
        struct stat before {};
        ASSERT_EQ(::lstat(name.constData(), &before), 0) << c.name;
        const QString target = QFileInfo(path).symLinkTarget();

        // Save: the error box, and the new record still on screen for the next Save.
        TypeNewRecord(QStringLiteral("Nuova"));
        frmDatabase->cmdSalvaClick();
        auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Error) << c.name;
        EXPECT_EQ(shown[0].text, kAccessFailure) << c.name;
        EXPECT_EQ(Editor().txtCampo01->text(), QStringLiteral("Nuova")) << c.name;
        EXPECT_EQ(Editor().lblPosizione->text(), QString()) << c.name;

        // Browsing: the same box.
        frmDatabase->cmdPrimoClick();
        shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Error) << c.name;
        EXPECT_EQ(shown[0].text, kAccessFailure) << c.name;

        // The reading windows, as for a folder: the search says so, the others stay empty.
        Search([&](TfrmTrovaDatabase* w) {
            w->btnCercaClick();
            shown = TakeMessages();
            ASSERT_EQ(shown.size(), 1u) << c.name;
            EXPECT_EQ(shown[0].kind, qv::MsgKind::Plain) << c.name;
            EXPECT_EQ(shown[0].text, kAccessFailure) << c.name;
            EXPECT_TRUE(w->ui.panAvvio->isVisible()) << c.name;
        });
        Use<TfrmSegnalati>(
            [&](TfrmSegnalati* w) { EXPECT_TRUE(Lines(w->ui.lstRecords).isEmpty()) << c.name; });
        Use<TfrmExpDatabase>(
            [&](TfrmExpDatabase* w) { EXPECT_EQ(w->Grid()->rowCount(), 10) << c.name; });
        EXPECT_TRUE(TakeMessages().empty()) << c.name;

        struct stat after {};
        ASSERT_EQ(::lstat(name.constData(), &after), 0) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(after.st_rdev, before.st_rdev) << c.name;
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), target) << c.name;
        if (pipe) {
            EXPECT_FALSE(pipe->Waited()) << c.name;
            pipe.reset();
        }
        QFile::remove(path);
    }
}

TEST_F(ArchiveFaults, ALoadFromAListWhoseArchiveHasGoneClosesTheListAndLeavesTheEditor) {
    const QByteArray records = Bytes({Record("Rossi", true), Record("Verdi", true)});
    folder.write("Database.pro", records);
    TypeNewRecord(QStringLiteral("Sullo schermo"));
    Editor().lblPosizione->setText(QStringLiteral("7"));

    auto loadAfterTheArchiveHasGone = [&](QListView* list, QWidget* window) {
        ASSERT_EQ(Lines(list).size(), 2);
        ASSERT_TRUE(QFile::rename(folder.path("Database.pro"), folder.path("altrove")));
        BlockArchive();
        DoubleClickLine(list, 0);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(ArchiveStillBlocked());
        UnblockArchive();
        ASSERT_TRUE(QFile::rename(folder.path("altrove"), folder.path("Database.pro")));
    };
    Search([&](TfrmTrovaDatabase* w) {
        w->btnCercaClick();
        loadAfterTheArchiveHasGone(w->ui.lstRecords, w);
    });
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) { loadAfterTheArchiveHasGone(w->ui.lstRecords, w); });

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Editor().txtCampo01->text(), QStringLiteral("Sullo schermo"));
    EXPECT_EQ(Editor().lblPosizione->text(), QStringLiteral("7"));
    EXPECT_EQ(Archive(), records);
}

TEST_F(ArchiveFaults, AFullDiskFailsTheAppendAndTheScreenWaitsForTheNextSave) {
    TypeNewRecord(QStringLiteral("  Nuova  "));
    Editor().txtNote->setFocus();
    {
        DiskLimit full(0);
        ASSERT_TRUE(full.Set());
        frmDatabase->cmdSalvaClick();
    }
    auto shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Error);
    EXPECT_EQ(shown[0].text, kAccessFailure);
    EXPECT_EQ(Editor().txtCampo01->text(), QStringLiteral("  Nuova  "));
    EXPECT_EQ(Editor().lblPosizione->text(), QString());
    EXPECT_EQ(frmDatabase->focusWidget(), Editor().txtNote);
    EXPECT_EQ(Archive(), QByteArray());

    // The disk has room again: the same screen is appended as the first record.
    frmDatabase->cmdSalvaClick();
    shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, kInserted);
    EXPECT_EQ(Editor().lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(Archive().size(), TScheda::kSize);
}

// A disk that fills up part-way through a record leaves a truncated tail: no window may
// show it, count it or lose a whole record over it, and the next append goes over it.
TEST_F(ArchiveFaults, AnAppendCutShortLeavesATailThatNoWindowShowsAndTheNextAppendOverwrites) {
    const QByteArray two = Bytes({Record("Primo", true), Record("Secondo")});
    folder.write("Database.pro", two);
    TypeNewRecord(QStringLiteral("Terzo"));
    Editor().chkSegnala->setChecked(true);
    {
        // Room for most of a record: the cut one holds its flag already.
        DiskLimit full(rlim_t(two.size()) + 4000);
        ASSERT_TRUE(full.Set());
        frmDatabase->cmdSalvaClick();
    }
    auto shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, qv::MsgKind::Error);
    EXPECT_EQ(shown[0].text, kAccessFailure);
    EXPECT_EQ(Editor().lblPosizione->text(), QString());
    const QByteArray cut = Archive();
    ASSERT_GT(cut.size(), two.size());
    ASSERT_LT(cut.size(), two.size() + TScheda::kSize);
    EXPECT_EQ(cut.left(two.size()), two);

    Search([&](TfrmTrovaDatabase* w) {
        w->btnCercaClick();
        EXPECT_EQ(w->ui.lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene 2 schede."));
    });
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) { EXPECT_EQ(Lines(w->ui.lstRecords).size(), 1); });
    Use<TfrmExpDatabase>([&](TfrmExpDatabase* w) { EXPECT_EQ(w->Grid()->rowCount(), 2); });
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Archive(), cut);

    // The screen still holds the new record: Save appends it at the record boundary.
    frmDatabase->cmdSalvaClick();
    shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, kInserted);
    EXPECT_EQ(Editor().lblPosizione->text(), QStringLiteral("3"));
    const QByteArray after = Archive();
    ASSERT_EQ(after.size(), 3 * TScheda::kSize);
    EXPECT_EQ(after.left(two.size()), two);

    // Browsing reaches exactly the three records; the summary lists them all.
    frmDatabase->cmdPrimoClick();
    frmDatabase->cmdUltimoClick();
    EXPECT_EQ(Editor().lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(Editor().txtCampo01->text(), QStringLiteral("Terzo"));
    frmDatabase->cmdAvantiClick();
    EXPECT_EQ(Editor().lblPosizione->text(), QStringLiteral("3"));
    EXPECT_TRUE(TakeMessages().empty());
    Summary([](TfrmRiepilogo* w) { EXPECT_EQ(w->ui.lblTotCosti->text(), QStringLiteral("3")); });
}

// A record whose length bytes claim more than their fields hold (never written by the
// program) reads as each field's full width, in every window, and a save puts it right.
TEST_F(ArchiveFaults, LengthBytesBeyondTheirFieldsReadAsTheWholeFieldEverywhere) {
    TScheda odd;
    for (int f = 0; f < int(TScheda::FieldCount); ++f) {
        const auto id = static_cast<F>(f);
        char* at = odd.Bytes() + TScheda::Offset(id);
        at[0] = char(0xFF);
        std::memset(at + 1, 'a' + f % 26, size_t(TScheda::Capacity(id)));
    }
    std::memcpy(odd.Bytes() + TScheda::Offset(F::Data) + 1, "01/03/2024", 10);
    std::memcpy(odd.Bytes() + TScheda::Offset(F::Segnala) + 1, "S\xEC", 2);
    auto full = [](F f) { return QString(TScheda::Capacity(f), QLatin1Char('a' + int(f) % 26)); };
    folder.write("Database.pro", Bytes({Record("Primo"), odd, Record("Terzo")}));
    const QByteArray before = Archive();

    Search([&](TfrmTrovaDatabase* w) {
        w->ui.txtCampo01->setText(QString(50, QLatin1Char('A')));
        w->btnCercaClick();
        const QStringList lines = Lines(w->ui.lstRecords);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0], qv::RecordLine(odd));
        EXPECT_EQ(lines[0].size(), 132 + 250);
        EXPECT_EQ(lines[0].left(25), full(F::Campo01).left(25));
        EXPECT_EQ(lines[0].mid(132), full(F::Note));
    });
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        EXPECT_EQ(Lines(w->ui.lstRecords), QStringList{qv::RecordLine(odd)});
    });
    Use<TfrmExpDatabase>([&](TfrmExpDatabase* w) {
        ASSERT_EQ(w->Grid()->rowCount(), 3);
        EXPECT_EQ(w->Grid()->Cell(1, 1), full(F::Campo01));
        EXPECT_EQ(w->Grid()->Cell(1, 20), full(F::Campo20));
        EXPECT_EQ(w->Grid()->Cell(1, 22), QStringLiteral("01/03/2024"));
        EXPECT_EQ(w->Grid()->Cell(1, 24), QStringLiteral("Sì"));
    });
    Summary([](TfrmRiepilogo* w) { EXPECT_EQ(w->ui.lblTotCosti->text(), QStringLiteral("3")); });
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Archive(), before);

    Editor();
    frmDatabase->cmdPrimoClick();
    frmDatabase->cmdAvantiClick();
    EXPECT_EQ(Editor().lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(Editor().txtCampo01->text(), full(F::Campo01));
    EXPECT_EQ(Editor().txtCampo13->text(), full(F::Campo13));
    EXPECT_EQ(Editor().txtCodice->text(), full(F::Codice));
    EXPECT_EQ(Editor().txtData->text(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(Editor().txtNote->text(), full(F::Note));
    EXPECT_EQ(Editor().lblDesc03->text(), full(F::Desc03));
    EXPECT_TRUE(Editor().chkSegnala->isChecked());

    frmDatabase->cmdSalvaClick();
    ASSERT_EQ(TakeMessages().size(), 1u);
    const QByteArray after = Archive();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.left(TScheda::kSize), before.left(TScheda::kSize));
    EXPECT_EQ(after.mid(2 * TScheda::kSize), before.mid(2 * TScheda::kSize));
    TScheda saved;
    std::memcpy(saved.Bytes(), after.constData() + TScheda::kSize, TScheda::kSize);
    for (int f = 0; f < int(TScheda::FieldCount); ++f) {
        const auto id = static_cast<F>(f);
        EXPECT_LE(static_cast<unsigned char>(saved.Bytes()[TScheda::Offset(id)]),
                  TScheda::Capacity(id))
            << f;
        EXPECT_EQ(saved.Field(id), odd.Field(id)) << f;
    }
}

} // namespace
