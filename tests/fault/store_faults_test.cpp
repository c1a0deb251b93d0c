// Password stores the program did not write: odd lengths, characters that are no
// hexadecimal digits, a folder in the file's place, and a disk too full for the rewrite.
#include "tests/fault/fault_fixture.h"

#include "app/frmcambiapassword.h"
#include "app/passwordstore.h"

using namespace qvtest;

namespace {

// Adds to FaultTest what the store tests share: the exact bytes of a store file, filling and
// reading the change-password window, and taking at most one message.
class StoreFaults : public FaultTest {
protected:
    // The whole store file: a UTF-8 byte-order mark, an [Accesso] section and one Valore key
    // holding the given text, so tests can write damaged values and compare a rewrite byte for
    // byte.
    static QByteArray Store(const QString& value) {
        return "\xEF\xBB\xBF[Accesso]\nValore=" + value.toUtf8() + "\n\n";
    }
    // New password and confirmation get the same text, so only the old password and the store
    // itself decide whether the change goes through.
    void OpenChange(const QString& old, const QString& fresh) {
        frmPassword->ui.btnCambiaPassword->click();
        frmCambiaPassword->ui.txtPasswordOld->setText(old);
        frmCambiaPassword->ui.txtPasswordNew->setText(fresh);
        frmCambiaPassword->ui.txtConferma->setText(fresh);
    }
    // In the order old, new, confirmation, so a test can check that a failed change leaves every
    // typed text in its box.
    QStringList ChangeBoxes() const {
        return {frmCambiaPassword->ui.txtPasswordOld->text(),
                frmCambiaPassword->ui.txtPasswordNew->text(),
                frmCambiaPassword->ui.txtConferma->text()};
    }
    // The one message shown since the last look, or an empty text.
    QString OnlyMessage() {
        // TakeMessages empties the list, so each look sees only what was shown since the previous
        // one; none gives the empty text that tests compare with QString().
        const auto shown = TakeMessages();
        EXPECT_LE(shown.size(), 1u);
        return shown.empty() ? QString() : shown[0].text;
    }
};

// One extra hex digit after the stored pairs still opens with the old password, and the change
// leaves none of it behind.
TEST_F(StoreFaults, AnOddLengthStoreOpensAndIsRewrittenWholeByAChange) {
    const QString stored = qv::StoredFormOf(QStringLiteral("ventagliorosso"));
    // The trailing "F" leaves one digit with no partner, an odd length.
    folder.write("unins000.dll", Store(stored + "F"));
    OpenChange(QStringLiteral("ventagliorosso"), QStringLiteral("gatto nero"));
    frmCambiaPassword->ui.cmdOK->click();
    EXPECT_EQ(OnlyMessage(), kPasswordChanged);
    // The rewritten file is exactly what Store builds from the new stored form, so the unpaired
    // digit is gone.
    EXPECT_EQ(folder.read("unins000.dll"), Store(qv::StoredFormOf(QStringLiteral("gatto nero"))));

    // Typed in other letter case than it was set, the new password still reaches the start window.
    frmPassword->ui.txtPassword->setText(QStringLiteral("Gatto Nero"));
    frmPassword->cmdOKClick();
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
}

// Each kind of damage must fail both the login and the change without touching the store; after a
// repair, the very same input must succeed.
TEST_F(StoreFaults, ADamagedStoreIsReportedUntouchedAndTheSameTryWorksOnceItIsRepaired) {
    const QString stored = qv::StoredFormOf(QStringLiteral("ventagliorosso"));
    const struct {
        const char* name;
        QByteArray file; // empty: a folder in the store's place
    } cases[] = {
        {"a letter beyond F", Store(stored.left(6) + "G" + stored.mid(7))},
        {"a minus sign", Store("-" + stored.mid(1))},
        {"a blank inside a pair", Store(stored.left(9) + " " + stored.mid(10))},
        {"a small letter beyond f", Store(stored.left(2) + "g" + stored.mid(3))},
        {"a folder", {}},
    };
    // The fixture is torn down and set up again by hand, so each case starts from the state SetUp
    // builds.
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // Any file is removed first so that, for the folder case, mkpath can put a folder at the
        // store's path.
        auto damage = [&] {
            QFile::remove(folder.path("unins000.dll"));
            if (c.file.isEmpty())
                ASSERT_TRUE(QDir().mkpath(folder.path("unins000.dll")));
            else
                folder.write("unins000.dll", c.file);
        };
        // Undoes either kind of damage, a folder or a bad file, and writes the good store back.
        auto repair = [&] {
            QDir(folder.path("unins000.dll")).removeRecursively();
            folder.write("unins000.dll", Store(stored));
        };

        damage();
        frmPassword->ui.txtPassword->setText(QStringLiteral("ventagliorosso"));
        frmPassword->cmdOKClick();
        // The typed password stays in its box, so the later click after repair retries the same
        // text.
        EXPECT_EQ(OnlyMessage(), kLoginFailure) << c.name;
        EXPECT_EQ(frmPassword->ui.txtPassword->text(), QStringLiteral("ventagliorosso")) << c.name;
        EXPECT_EQ(VisibleWindows(), QStringList{"TfrmPassword"}) << c.name;
        // A folder has no bytes to compare, so only file cases check the store is unchanged.
        if (!c.file.isEmpty()) {
            EXPECT_EQ(folder.read("unins000.dll"), c.file) << c.name;
        }
        repair();
        frmPassword->cmdOKClick();
        EXPECT_EQ(OnlyMessage(), QString()) << c.name;
        EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"}) << c.name;

        // Back to the password window, damaged again, so the change window meets the same damage
        // the login did.
        frmAvvio->Hide();
        frmPassword->Show();
        damage();
        OpenChange(QStringLiteral("ventagliorosso"), QStringLiteral("nuova"));
        frmCambiaPassword->ui.cmdOK->click();
        EXPECT_EQ(OnlyMessage(), kChangeFailure) << c.name;
        // All three boxes keep their text, so the click after repair retries the very same change.
        EXPECT_EQ(ChangeBoxes(), (QStringList{"ventagliorosso", "nuova", "nuova"})) << c.name;
        EXPECT_EQ(VisibleWindows(), QStringList{"TfrmCambiaPassword"}) << c.name;
        // For the folder case, the path is still a folder: the failed change wrote nothing in its
        // place.
        if (c.file.isEmpty()) {
            EXPECT_TRUE(QFileInfo(folder.path("unins000.dll")).isDir()) << c.name;
        } else {
            EXPECT_EQ(folder.read("unins000.dll"), c.file) << c.name;
        }
        repair();
        frmCambiaPassword->ui.cmdOK->click();
        EXPECT_EQ(OnlyMessage(), kPasswordChanged) << c.name;
        EXPECT_EQ(folder.read("unins000.dll"), Store(qv::StoredFormOf(QStringLiteral("nuova"))))
            << c.name;
    }
}

TEST_F(StoreFaults, AStoreThatCannotBeRewrittenKeepsTheOldPasswordByteForByte) {
    const QByteArray old = Store(qv::StoredFormOf(QStringLiteral("ventagliorosso")));
    folder.write("unins000.dll", old);
    OpenChange(QStringLiteral("ventagliorosso"), QStringLiteral("una password piuttosto lunga"));
    {
        // The limit is the old file's byte count, and the longer new password makes a longer file,
        // so the rewrite cannot complete; the block closes before any check runs.
        DiskLimit full(rlim_t(old.size()));
        ASSERT_TRUE(full.Set());
        frmCambiaPassword->ui.cmdOK->click();
    }
    EXPECT_EQ(OnlyMessage(), kChangeFailure);
    EXPECT_EQ(ChangeBoxes(), (QStringList{"ventagliorosso", "una password piuttosto lunga",
                                          "una password piuttosto lunga"}));
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmCambiaPassword"});
    EXPECT_EQ(folder.read("unins000.dll"), old);
    // Hidden files are listed too: no partial or temporary file is left beside the store.
    EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList{"unins000.dll"});

    // The old password still opens the program.
    frmCambiaPassword->ui.cmdEsci->click();
    // The failed change kept the old stored form, so the old password logs in.
    frmPassword->ui.txtPassword->setText(QStringLiteral("ventagliorosso"));
    frmPassword->cmdOKClick();
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
}

} // namespace
