/*
 * Tests the password store: how a typed password is turned into its stored form (trimmed, letters
 * a-z upper-cased, then encrypted), which passwords can be stored, where the store file lies, the
 * mkstore tool that writes the default store, and the round trip of writing, reading and checking
 * a password. The normalising and checking tests call plain functions. The file tests each work in
 * a fresh temporary folder, and run mkstore as a child process.
 */
#include "app/crypt.h"
#include "app/passwordstore.h"
#include "platform/appfolder.h"
#include "platform/errors.h"
#include "platform/inifile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

TEST(PasswordStore, StoredFormIsTheTrimmedPasswordWithAToZUpperCased) {
    // Spaces, tabs, CR and LF go from both ends; only a-z are raised, so "à" keeps its case while
    // "b" becomes "B", and an all-blank password gives the empty string.
    EXPECT_EQ(StoredFormOf(" \tventaglioRosso \r\n"), TCrypt::Encripta("VENTAGLIOROSSO"));
    EXPECT_EQ(StoredFormOf("àb 1"), TCrypt::Encripta("àB 1"));
    EXPECT_EQ(StoredFormOf("   "), "");
}

// The limit counts characters after trimming: 255 letters with blanks around pass, 256 do not;
// U+00FF is accepted, while "€" and an emoji (two UTF-16 units) are refused.
TEST(PasswordStore, OnlyOneByteCharactersUpTo255AreStorable) {
    struct Case {
        QString password;
        bool storable;
    } cases[] = {
        {"", true},
        {QString(255, QChar('a')), true},
        {"  " + QString(255, QChar('a')) + "\t", true},
        {QString(256, QChar('a')), false},
        {QStringLiteral("perché\u00FF"), true},
        {QStringLiteral("euro€"), false},
        {QStringLiteral("x\U0001F600"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsStorablePassword(c.password), c.storable) << c.password.toStdString();
}

TEST(PasswordStore, LiesInTheProgramFolder) {
    QTemporaryDir dir;
    SetAppFolder(dir.path());
    EXPECT_EQ(QFileInfo(StorePath()), QFileInfo(dir.filePath("unins000.dll")));
    // Clearing the app folder again keeps the temporary path from leaking into later tests.
    SetAppFolder(QString());
}

namespace {

// The build tool sits beside the test executables.
int RunMkstore(const QStringList& args, QString* err = nullptr) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/mkstore", args);
    // A timeout or a crash returns -1, so callers cannot take either for a real exit code.
    if (!p.waitForFinished(30000))
        return -1;
    if (err)
        *err = QString::fromLocal8Bit(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    // A missing file gives a marker rather than empty bytes, so a comparison fails with a visible
    // reason.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

} // namespace

TEST(Mkstore, WritesTheDefaultStoreOnlyWhereThereIsNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("unins000.dll");

    ASSERT_EQ(RunMkstore({path}), 0);
    // Installed stores hold exactly these bytes; the program must keep opening them.
    EXPECT_EQ(Bytes(path), "\xEF\xBB\xBF[Accesso]\nValore=0B563BE756D10D4C36DAC05BA9A0\n\n");
    EXPECT_EQ(TCrypt::Desencripta("0B563BE756D10D4C36DAC05BA9A0"), "VENTAGLIOROSSO");

    // A store the user changed, in any form, is never replaced.
    const QByteArray changed = "[Accesso]\r\nValore=1C50B3\r\n";
    {
        // The scope closes the file before mkstore runs, so the changed bytes are on disk when it
        // looks.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(changed);
    }
    EXPECT_EQ(RunMkstore({path}), 0);
    EXPECT_EQ(Bytes(path), changed);
}

TEST(Mkstore, FailsLoudly) {
    QTemporaryDir dir;
    QString err;
    // A folder that does not exist makes mkstore exit non-zero and name the path on stderr; no
    // argument at all also fails.
    EXPECT_NE(RunMkstore({dir.filePath("missing/unins000.dll")}, &err), 0);
    EXPECT_TRUE(err.contains("missing/unins000.dll")) << err.toStdString();
    EXPECT_NE(RunMkstore({}), 0);
}

TEST(PasswordStore, TheCheckComparesTheTrimmedStoreWithTheTypedPasswordUpperCased) {
    QTemporaryDir dir;
    const QString path = dir.filePath("unins000.dll");
    {
        TIniFile store(path);
        SetStoredPassword(store, QStringLiteral(" Ventaglio rosso "));
        // The inner scope ends the TIniFile before the bytes are read back.
        store.UpdateFile();
    }
    EXPECT_EQ(Bytes(path), "\xEF\xBB\xBF[Accesso]\nValore=" +
                               TCrypt::Encripta("VENTAGLIO ROSSO").toLatin1() + "\n\n");
    const QString stored = StoredPassword(TIniFile(path));
    EXPECT_EQ(stored, QStringLiteral("VENTAGLIO ROSSO"));
    const struct {
        QString typed;
        bool right;
    } cases[] = {
        {"ventaglio rosso", true},
        {"  VENTAGLIO Rosso\t", true},
        {"ventaglio  rosso", false},
        {"ventaglio", false},
        {"", false},
    };
    // Only the ends are trimmed: a doubled inner space or a shorter word fails.
    for (const auto& c : cases)
        EXPECT_EQ(IsStoredPassword(stored, c.typed), c.right) << c.typed.toStdString();
    // Letters outside a-z keep their case on both sides.
    EXPECT_FALSE(IsStoredPassword(QStringLiteral("PERCHÉ"), QStringLiteral("perché")));
    // "é" is not raised on the typed side, so it must already be lower case in the store.
    EXPECT_TRUE(IsStoredPassword(QStringLiteral("PERCHé"), QStringLiteral("perché")));

    // A missing store, or one without the entry, keeps the empty password; a damaged value
    // raises.
    EXPECT_EQ(StoredPassword(TIniFile(dir.filePath("nessuno.dll"))), QString());
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[Accesso]\nValore=0G\n");
    damaged.close();
    // A value the decryption cannot convert raises ConvertError rather than yielding an empty
    // password.
    EXPECT_THROW(StoredPassword(TIniFile(path)), ConvertError);
}
