#pragma once
// The record editor over a temporary program folder, with helpers to craft and read back
// Database.pro.
#include "app/frmavvio.h"
#include "app/frmpassword.h"
#include "archive/frmdatabase.h"
#include "archive/scheda.h"
#include "tests/support/fakes.h"
#include "tests/support/messages.h"

#include <QApplication>
#include <QDir>
#include <cstring>
#include <vector>

namespace qvtest {

inline const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");

class EditorTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        frmPassword->Hide();
        frmDatabase->Show();
        QApplication::processEvents();
    }

    Ui::TfrmDatabase& ui() { return frmDatabase->ui; }

    // A record with field 1, the code and the flag as given, and the date "01/02/2021".
    static qv::TScheda Record(const QString& campo01, const QString& codice = "C",
                              const QString& flag = QStringLiteral("No")) {
        qv::TScheda r;
        r.SetField(qv::TScheda::Campo01, campo01);
        r.SetField(qv::TScheda::Codice, codice);
        r.SetField(qv::TScheda::Data, "01/02/2021");
        r.SetField(qv::TScheda::Segnala, flag);
        return r;
    }

    void WriteArchive(const std::vector<qv::TScheda>& records, const QByteArray& tail = {}) {
        QByteArray bytes;
        for (const qv::TScheda& r : records)
            bytes.append(r.Bytes(), qv::TScheda::kSize);
        folder.write("Database.pro", bytes + tail);
    }

    // The whole records of the archive on disk.
    std::vector<qv::TScheda> Stored() const {
        const QByteArray bytes = folder.read("Database.pro");
        std::vector<qv::TScheda> records(static_cast<size_t>(bytes.size() / qv::TScheda::kSize));
        for (size_t i = 0; i < records.size(); ++i)
            std::memcpy(records[i].Bytes(), bytes.constData() + i * qv::TScheda::kSize,
                        qv::TScheda::kSize);
        return records;
    }

    // Makes the archive path a folder: it can be neither opened nor created as a file.
    void BlockArchive() { ASSERT_TRUE(QDir().mkpath(folder.path("Database.pro"))); }
    void UnblockArchive() { ASSERT_TRUE(QDir(folder.path("Database.pro")).removeRecursively()); }

    // Field 1, the code and the date: enough for Save to store the screen.
    void FillRequired(const QString& campo01 = "Titolo") {
        ui().txtCampo01->setText(campo01);
        ui().txtCodice->setText("C1");
        ui().txtData->setText("05/03/2024");
    }

    // The kinds and texts shown since the last call.
    std::vector<ShownMessage> TakeMessages() {
        std::vector<ShownMessage> m;
        m.swap(dialogs.shown);
        return m;
    }
};

} // namespace qvtest

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
