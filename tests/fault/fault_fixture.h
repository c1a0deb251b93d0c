#pragma once
// The whole program over a temporary folder, with ways to break what lies in it: crafted
// archives, a disk that fills up, and the windows driven the way the user reaches them.
#include "app/frmavvio.h"
#include "app/frmpassword.h"
#include "archive/archive.h"
#include "archive/frmdatabase.h"
#include "archive/scheda.h"
#include "lists/frmmenuriepilogo.h"
#include "lists/frmriepilogo.h"
#include "lists/frmsegnalati.h"
#include "lists/frmtrovadatabase.h"
#include "platform/appfolder.h"
#include "reports/exportmodel.h"
#include "reports/frmexpdatabase.h"
#include "tests/support/disklimit.h"
#include "tests/support/fakes.h"
#include "tests/support/filesystemfault.h"
#include "tests/support/messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QTest>

#include <cstring>

namespace qvtest {

// The files in the program folder, by name.
inline QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

class FaultTest : public FormsTest {
protected:
    // A record as the editor stores it: field 1, code, date and flag.
    static qv::TScheda Record(const QString& campo01, bool flagged = false,
                              const QString& data = QStringLiteral("01/02/2024")) {
        qv::TScheda r;
        r.SetField(qv::TScheda::Campo01, campo01);
        r.SetField(qv::TScheda::Codice, QStringLiteral("C1"));
        r.SetField(qv::TScheda::Data, data);
        r.SetSegnala(flagged);
        return r;
    }

    static QByteArray Bytes(const std::vector<qv::TScheda>& records) {
        QByteArray bytes;
        for (const qv::TScheda& r : records)
            bytes.append(r.Bytes(), qv::TScheda::kSize);
        return bytes;
    }

    QByteArray Archive() const { return folder.read(QStringLiteral("Database.pro")); }

    // The archive path made a folder: it can be neither opened nor created as a file.
    void BlockArchive() const {
        QFile::remove(folder.path(QStringLiteral("Database.pro")));
        ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("Database.pro"))));
    }
    // Still the empty folder it was made: nothing was written into it or put in its place.
    bool ArchiveStillBlocked() const {
        const QString path = folder.path(QStringLiteral("Database.pro"));
        return QFileInfo(path).isDir() &&
               QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
    }
    void UnblockArchive() const {
        ASSERT_TRUE(QDir(folder.path(QStringLiteral("Database.pro"))).removeRecursively());
    }

    // The record editor, reached from the start window.
    Ui::TfrmDatabase& Editor() {
        if (!frmDatabase->isVisible()) {
            frmPassword->Hide();
            frmAvvio->Show();
            frmAvvio->ui.cmdDatabase->click();
        }
        return frmDatabase->ui;
    }

    // The editor's screen ready to be saved as a new record.
    void TypeNewRecord(const QString& campo01) {
        Editor().txtCampo01->setText(campo01);
        Editor().txtCodice->setText(QStringLiteral("C9"));
        Editor().txtData->setText(QStringLiteral("05/03/2024"));
        Editor().lblPosizione->clear();
    }

    std::vector<ShownMessage> TakeMessages() {
        std::vector<ShownMessage> m;
        m.swap(dialogs.shown);
        return m;
    }

    // A one-use window opened by the editor: created, prepared, shown modally with body run
    // while it is up, closed if body left it open, destroyed.
    template <class W>
    void Use(const std::function<void(W*)>& body, const std::function<void(W*)>& before = {}) {
        Editor();
        UseModal<W>(frmDatabase, body, before);
    }

    void Search(const std::function<void(TfrmTrovaDatabase*)>& body) {
        Use<TfrmTrovaDatabase>(body, [](TfrmTrovaDatabase* w) {
            w->ui.lblMemory->setText(QStringLiteral("database"));
        });
    }

    // A summary of the whole year on the criteria window; body runs on the result window.
    void Summary(const std::function<void(TfrmRiepilogo*)>& body) {
        frmPassword->Hide();
        frmDatabase->Hide();
        frmAvvio->Show();
        frmAvvio->ui.cmdClienti->click();
        auto& c = frmMenuRiepilogo->ui;
        c.txtAnno->setText(QStringLiteral("2024"));
        c.lblAnnoInizio->setText(QStringLiteral("2024"));
        c.lblAnnoFine->setText(QStringLiteral("2024"));
        c.txtGiornoInizio->setEditText(QStringLiteral("01"));
        c.txtMeseInizio->setEditText(QStringLiteral("Gennaio"));
        c.txtGiornoFine->setEditText(QStringLiteral("31"));
        c.txtMeseFine->setEditText(QStringLiteral("Dicembre"));
        bool ran = false;
        WhenModal([&](QWidget* modal) {
            auto* w = qobject_cast<TfrmRiepilogo*>(modal);
            ASSERT_NE(w, nullptr);
            ran = true;
            body(w);
            if (w->isVisible())
                w->btnEsciClick();
        });
        frmMenuRiepilogo->btnVisualizzaClick();
        EXPECT_TRUE(ran);
        frmMenuRiepilogo->btnEsciClick();
    }

    static QStringList Lines(QListView* list) {
        QStringList lines;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            lines << list->model()->index(r, 0).data().toString();
        return lines;
    }

    // As a mouse does it: a click picks the line, the second click is the double click.
    static void DoubleClickLine(QListView* list, int row) {
        const QPoint p = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    }
};

} // namespace qvtest

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
