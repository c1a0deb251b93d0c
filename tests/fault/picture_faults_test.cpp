// Logo.bmp that is no picture gives way to the built-in picture without a word; a Logo.bmp
// that cannot be written is reported, and a picture already stored is never damaged.
#include "tests/fault/fault_fixture.h"

#include <optional>

#include "archive/frmimpostaavvio.h"
#include "archive/frmmenuimpostazioni.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtEndian>

using namespace qvtest;

namespace {

QByteArray Bitmap(int width, int height, Qt::GlobalColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A bitmap's headers claiming the given size, followed by pixels bytes of pixel data.
QByteArray BitmapHeader(qint32 width, qint32 height, int pixels) {
    QByteArray bytes = Bitmap(1, 1, Qt::red).left(54);
    qToLittleEndian(width, bytes.data() + 18);
    qToLittleEndian(height, bytes.data() + 22);
    return bytes + QByteArray(pixels, '\x7F');
}

class PictureFaults : public FaultTest {
protected:
    void OpenSettings() {
        frmAvvio->ui.cmdImpostazioni->click();
        frmMenuImpostazioni->ui.btnImpostaAvvio->click();
        ASSERT_EQ(VisibleWindows(), QStringList{"TfrmImpostaAvvio"});
    }
    QImage StartPicture() const { return frmAvvio->ui.imgLogo->pixmap().toImage(); }
    QImage BuiltIn() const { return frmAvvio->ui.imgTemp->pixmap().toImage(); }
};

TEST_F(PictureFaults, ALogoThatIsNoPictureGivesWayToTheBuiltInOneAndApplyReplacesIt) {
    const struct {
        const char* name;
        QByteArray bytes; // empty: a folder named Logo.bmp
    } cases[] = {
        {"bitmap headers without pixels", BitmapHeader(100, 50, 0)},
        {"a bitmap claiming 60000 by 60000 pixels", BitmapHeader(60000, 60000, 4096)},
        {"a bitmap of negative size", BitmapHeader(-5, -7, 4096)},
        {"a bitmap of no size", BitmapHeader(0, 0, 4096)},
        {"a PNG signature and nothing valid",
         QByteArray("\x89PNG\r\n\x1A\n") + QByteArray(100, 'x')},
        {"a JPEG marker alone", QByteArray("\xFF\xD8\xFF")},
        {"text", QByteArray("Logo della ditta")},
        {"a folder", {}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        QFile::remove(folder.path("Logo.bmp"));
        if (c.bytes.isEmpty())
            ASSERT_TRUE(QDir().mkpath(folder.path("Logo.bmp")));
        else
            folder.write("Logo.bmp", c.bytes);

        frmPassword->Hide();
        frmAvvio->Show();
        EXPECT_EQ(StartPicture(), BuiltIn()) << c.name;
        OpenSettings();
        EXPECT_EQ(frmImpostaAvvio->Logo(), BuiltIn()) << c.name;
        EXPECT_TRUE(dialogs.shown.empty()) << c.name;
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(folder.read("Logo.bmp"), c.bytes) << c.name; // showing never writes it
        }

        // Apply puts a real picture in its place; a folder stays, and says so.
        frmImpostaAvvio->ui.txtNomeArchivio->setText(QStringLiteral("Album"));
        frmImpostaAvvio->ui.btnCancLogo->click();
        frmImpostaAvvio->ui.btnApplica->click();
        if (c.bytes.isEmpty()) {
            const auto shown = TakeMessages();
            ASSERT_EQ(shown.size(), 1u) << c.name;
            EXPECT_EQ(shown[0].kind, qv::MsgKind::Warning) << c.name;
            EXPECT_TRUE(shown[0].text.contains(QLatin1String("(Filename refers to a directory)")))
                << c.name;
            EXPECT_TRUE(QFileInfo(folder.path("Logo.bmp")).isDir()) << c.name;
            frmImpostaAvvio->ui.btnAnnulla->click();
            EXPECT_EQ(StartPicture(), BuiltIn()) << c.name;
        } else {
            EXPECT_TRUE(dialogs.shown.empty()) << c.name;
            EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"}) << c.name;
            EXPECT_EQ(QImage(folder.path("Logo.bmp"), "BMP").size(), QSize(2, 2)) << c.name;
            EXPECT_EQ(StartPicture().pixelColor(StartPicture().rect().center()), QColor(Qt::white))
                << c.name;
        }
        QDir(folder.path("Logo.bmp")).removeRecursively();
    }
}

TEST_F(PictureFaults, ALogoThatCannotBeWrittenIsReportedAndTheStoredOneKeptByteForByte) {
    const QByteArray old = Bitmap(40, 20, Qt::red);
    const struct {
        const char* name;
        bool blank;   // the eraser's blank picture, else the built-in one
        rlim_t room;  // a full disk: room for the settings file, not for the picture
        bool protect; // a write-protected Logo.bmp
        const char* reason;
    } cases[] = {
        {"the built-in picture on a full disk, written as it goes", false, 64 * 1024, false,
         "File too large"},
        {"the blank picture on a full disk, a few bytes written at the end", true, 64, false,
         "File too large"},
        {"no permission to write", true, RLIM_INFINITY, true, "Permission denied"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        QFile::remove(folder.path("Archivio.ini"));
        folder.write("Logo.bmp", old);
        frmPassword->Hide();
        frmAvvio->Show();
        OpenSettings();
        frmImpostaAvvio->ui.txtNomeArchivio->setText(QStringLiteral("Album"));
        (c.blank ? frmImpostaAvvio->ui.btnCancLogo : frmImpostaAvvio->ui.btnRipristina)->click();
        const QImage chosen = frmImpostaAvvio->Logo();
        {
            DiskLimit full(c.room);
            ASSERT_TRUE(full.Set());
            // The settings file may be written; the picture may not.
            std::optional<WriteProtected> logo;
            if (c.protect)
                logo.emplace(folder.path("Logo.bmp"));
            frmImpostaAvvio->ui.btnApplica->click();
        }
        const auto shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].kind, qv::MsgKind::Warning) << c.name;
        EXPECT_EQ(shown[0].text,
                  QStringLiteral("Attenzione: non è stato possibile salvare l'immagine nel file "
                                 "Logo.bmp (%1). Il nome e il sottotitolo dell'archivio sono "
                                 "stati salvati.")
                      .arg(QLatin1String(c.reason)))
            << c.name;
        // The window stays, with the picture the person chose.
        EXPECT_EQ(VisibleWindows(), QStringList{"TfrmImpostaAvvio"}) << c.name;
        EXPECT_EQ(frmImpostaAvvio->Logo(), chosen) << c.name;
        EXPECT_EQ(folder.read("Logo.bmp"), old) << c.name;
        EXPECT_TRUE(folder.read("Archivio.ini").contains("Nome Archivio=Album\n")) << c.name;
        EXPECT_EQ(FilesIn(folder.path(QString())), (QStringList{"Archivio.ini", "Logo.bmp"}))
            << c.name;
        // Leaving, the start window shows the picture that is still stored.
        frmImpostaAvvio->ui.btnAnnulla->click();
        EXPECT_EQ(frmAvvio->ui.titNomeArchivio->text(), QStringLiteral("Album")) << c.name;
        EXPECT_EQ(StartPicture().pixelColor(StartPicture().rect().center()), QColor(Qt::red))
            << c.name;
    }
}

} // namespace

namespace {

// The most memory the process has held since the last reset, in bytes; a reset brings the
// mark down to what it holds now.
qint64 PeakMemory(bool reset = false) {
    if (reset) {
        QFile marks(QStringLiteral("/proc/self/clear_refs"));
        if (!marks.open(QIODevice::WriteOnly) || marks.write("5") != 1)
            return -1;
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// A Logo.bmp of 2 GiB costs what a small one does: the reader looks at the header and reads
// no further than the picture it describes, refusing one beyond its allocation limit.
TEST_F(PictureFaults, AHugeLogoIsLookedAtNotReadWhole) {
    constexpr qint64 kFileSize = qint64(2) << 30;
    constexpr qint64 kMostGrowth = 64 << 20;
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    QRandomGenerator random(19);
    for (char& b : noise)
        b = char(random.bounded(256));
    const struct {
        const char* name;
        QByteArray head; // the file's first bytes; zeros, never written, fill the rest
        bool picture;    // the red bitmap is shown, else the built-in picture
    } cases[] = {
        {"zeros", {}, false},
        {"random bytes", noise, false},
        {"a bitmap claiming 60000 by 60000 pixels", BitmapHeader(60000, 60000, 0), false},
        {"a bitmap claiming a little more than the reader allows", BitmapHeader(6000, 6000, 0),
         false},
        {"a small bitmap", Bitmap(40, 20, Qt::red), true},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        {
            QFile logo(folder.path("Logo.bmp"));
            ASSERT_TRUE(logo.open(QIODevice::WriteOnly)) << c.name;
            ASSERT_EQ(logo.write(c.head), c.head.size()) << c.name;
            ASSERT_TRUE(logo.resize(kFileSize)) << c.name;
        }
        const qint64 before = PeakMemory(true);
        ASSERT_GT(before, 0) << c.name;

        frmPassword->Hide();
        frmAvvio->Show();
        OpenSettings();
        const qint64 grown = PeakMemory() - before;

        EXPECT_LT(grown, kMostGrowth) << c.name;
        EXPECT_TRUE(dialogs.shown.empty()) << c.name;
        if (c.picture) {
            EXPECT_EQ(frmImpostaAvvio->Logo().size(), QSize(40, 20)) << c.name;
            EXPECT_EQ(frmImpostaAvvio->Logo().pixelColor(0, 0), QColor(Qt::red)) << c.name;
            EXPECT_EQ(StartPicture().pixelColor(StartPicture().rect().center()), QColor(Qt::red))
                << c.name;
        } else {
            EXPECT_EQ(frmImpostaAvvio->Logo(), BuiltIn()) << c.name;
            EXPECT_EQ(StartPicture(), BuiltIn()) << c.name;
        }
        frmImpostaAvvio->ui.btnAnnulla->click();
        EXPECT_EQ(QFileInfo(folder.path("Logo.bmp")).size(), kFileSize) << c.name;
        QFile::remove(folder.path("Logo.bmp"));
    }
}

} // namespace
