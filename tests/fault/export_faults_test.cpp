// A Database.xls that cannot be written: the failure message, the previous export kept
// byte for byte, and the window ready to export again.
#include "tests/fault/fault_fixture.h"

using namespace qvtest;

namespace {

class ExportFaults : public FaultTest {};

TEST_F(ExportFaults, AnExportCutShortByAFullDiskKeepsThePreviousFileAndCanBeRepeated) {
    const struct {
        const char* name;
        int records;
        int rows; // in the grid, and so in the file
    } cases[] = {
        {"a large export, written as it goes", 200, 200},
        {"a small export, written at the end", 0, 10}, // the ten empty rows of the grid
    };
    const QByteArray previous = "l'esportazione di ieri";
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        std::vector<qv::TScheda> records;
        for (int i = 0; i < c.records; ++i)
            records.push_back(Record(QStringLiteral("Scheda %1").arg(i)));
        folder.write("Database.pro", Bytes(records));
        const QByteArray archive = Archive();
        folder.write("Database.xls", previous);
        opener.opened.clear();

        Use<TfrmExpDatabase>([&](TfrmExpDatabase* w) {
            {
                DiskLimit full(4096);
                ASSERT_TRUE(full.Set());
                w->cmdEsportaClick();
            }
            auto shown = TakeMessages();
            ASSERT_EQ(shown.size(), 2u) << c.name;
            EXPECT_EQ(shown[0].kind, qv::MsgKind::Confirmation) << c.name;
            EXPECT_EQ(shown[1].kind, qv::MsgKind::Plain) << c.name;
            EXPECT_EQ(shown[1].text, kExportFailed) << c.name;
            EXPECT_TRUE(opener.opened.isEmpty()) << c.name;
            EXPECT_TRUE(w->isVisible()) << c.name;
            EXPECT_EQ(folder.read("Database.xls"), previous) << c.name;
            EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden),
                      (QStringList{"Archivio.ini", "Database.pro", "Database.xls"}))
                << c.name;

            // With room again the same window exports the whole grid.
            w->cmdEsportaClick();
            shown = TakeMessages();
            ASSERT_EQ(shown.size(), 2u) << c.name;
            EXPECT_EQ(shown[1].kind, qv::MsgKind::Confirmation) << c.name;
            const QByteArray xls = folder.read("Database.xls");
            EXPECT_TRUE(xls.endsWith("</tr></table></body></html>")) << c.name;
            EXPECT_EQ(xls.count("<tr>"), c.rows + 1) << c.name;
            EXPECT_EQ(opener.opened, QStringList{'"' + folder.path("Database.xls") + '"'})
                << c.name;
        });
        EXPECT_EQ(Archive(), archive) << c.name;
    }
}

} // namespace
