/*
 * Covers three parts opened from the record editor frmDatabase: the flagged-records list
 * TfrmSegnalati, the search window TfrmTrovaDatabase with its filter and result panels, and the
 * find-next key each keeps through LastFindKey. Write appends records the way the editor would,
 * all with code C1 and one date. Use opens a window modally with frmDatabase as caller and runs a
 * body on it. Search does the same for the search window, tagging it with "database" in lblMemory
 * unless told not to. Field1Column and the double-click helpers read and drive each window's list.
 */
#include "archive/archive.h"
#include "archive/frmdatabase.h"
#include "lists/findnext.h"
#include "lists/frmsegnalati.h"
#include "lists/frmtrovadatabase.h"
#include "tests/support/archivesteps.h"
#include "tests/support/fakes.h"
#include "tests/support/messages.h"

#include <QDir>
#include <QListView>
#include <QScrollBar>
#include <QTest>

using namespace qvtest;
using qv::TScheda;

namespace {

// Field order matches the brace lists below: field 1, field 2, field 3, the flag, field 4, the
// note. So {"Rossi", "Anna", "", "Sì", "primo"} puts primo in field 4.
struct Rec {
    QString campo01 = {}, campo02 = {}, campo03 = {};
    QString flag = QStringLiteral("No"); // written as text, so odd values can be stored too
    QString campo04 = {};
    QString note = {};
};

class ListWindows : public FormsTest {
protected:
    // Appends the records as the record editor would, flag included.
    void Write(std::initializer_list<Rec> records) {
        for (const Rec& r : records) {
            writer.Record().SetField(TScheda::Campo01, r.campo01);
            writer.Record().SetField(TScheda::Campo02, r.campo02);
            writer.Record().SetField(TScheda::Campo03, r.campo03);
            writer.Record().SetField(TScheda::Campo04, r.campo04);
            writer.Record().SetField(TScheda::Codice, QStringLiteral("C1"));
            writer.Record().SetField(TScheda::Data, QStringLiteral("01/02/2023"));
            writer.Record().SetField(TScheda::Note, r.note);
            // "Sì" and "No" go through SetSegnala. Any other text, such as "sì" or "", is stored
            // raw in the Segnala field, so the list's exact match can be tested.
            if (r.flag == QStringLiteral("Sì") || r.flag == QLatin1String("No"))
                writer.Record().SetSegnala(r.flag == QStringLiteral("Sì"));
            else
                writer.Record().SetField(TScheda::Segnala, r.flag);
            AppendRecord(writer);
        }
    }

    // The one-use pattern of the record editor: create, set, show modally, destroy. body
    // runs once the window is up; the window is closed afterwards if body left it open.
    template <class W>
    void Use(const std::function<void(W*)>& body, const std::function<void(W*)>& before = {}) {
        UseModal<W>(frmDatabase, body, before);
    }

    void Search(const std::function<void(TfrmTrovaDatabase*)>& body, bool tagged = true) {
        // The tag is set in before, so it is in place when the window comes up. The double-click
        // test shows that an untagged window loads nothing into the editor.
        Use<TfrmTrovaDatabase>(body, [tagged](TfrmTrovaDatabase* w) {
            if (tagged)
                w->ui.lblMemory->setText(QStringLiteral("database"));
        });
    }

    static QStringList Field1Column(const qv::TListPanel& panel) {
        QStringList out;
        // Model() is not const, hence the cast; the first 25 characters of each line, trimmed, are
        // field 1.
        for (const QString& l : const_cast<qv::TListPanel&>(panel).Model().Lines())
            out << l.left(25).trimmed();
        return out;
    }

    // As a mouse does it: the first click picks the line, the second is the double click.
    static void DoubleClickAt(QListView* list, QPoint p) {
        // A single click first makes the line current, as a real double click does, before the
        // double-click event arrives.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    }

    static void DoubleClickLine(QListView* list, int row) {
        DoubleClickAt(list, list->visualRect(list->model()->index(row, 0)).center());
    }

    static void DoubleClickBelowTheLines(QListView* list) {
        // The point is 20 pixels in and 5 pixels above the viewport's bottom edge. When the list
        // is short, it lies under the last line, so no line is hit.
        DoubleClickAt(list, QPoint(20, list->viewport()->height() - 5));
    }

    qv::ArchiveFile writer;
};

// ---- flagged list ----

TEST_F(ListWindows, FlaggedListHoldsOnlyExactSiSortedAndFinished) {
    // Only the exact "Sì" counts as flagged: "No", lower-case "sì" and an empty flag are left out.
    // The rest are sorted without regard to case, so "alberti" comes before Moretti and Zanetti.
    // No line is current, the panel reports it is finished, and focus is on the find box.
    Write({{"Zanetti", "", "", "Sì"},
           {"Bianchi", "", "", "No"},
           {"Colombo", "", "", "sì"},
           {"Esposito", "", "", ""},
           {"alberti", "", "", "Sì"},
           {"Moretti", "", "", "Sì"}});
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        EXPECT_EQ(Field1Column(w->Panel()), (QStringList{"alberti", "Moretti", "Zanetti"}));
        EXPECT_EQ(w->Panel().CurrentLine(), -1);
        EXPECT_TRUE(w->Panel().Finished());
        EXPECT_EQ(w->ui.lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // Rows are 1600 wide, so the lines scroll sideways past the list's width.
        EXPECT_GT(w->ui.lstRecords->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(
            w->ui.lstRecords->sizeHintForIndex(w->ui.lstRecords->model()->index(0, 0)).width(),
            1600);
        EXPECT_EQ(QApplication::focusWidget(), w->ui.txtTrova);
    });
    EXPECT_TRUE(dialogs.shown.empty());
}

// Record 1 is Rossi, since positions count from 1. Once its flag is cleared and the record
// overwritten, a newly shown list leaves it out.
TEST_F(ListWindows, UnflaggedAndSavedRecordLeavesTheListNextTime) {
    Write({{"Rossi", "", "", "Sì"}, {"Verdi", "", "", "Sì"}});
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        EXPECT_EQ(Field1Column(w->Panel()), (QStringList{"Rossi", "Verdi"}));
    });

    qv::ArchiveFile editor;
    ReadRecord(editor, 1);
    editor.Record().SetSegnala(false);
    OverwriteRecord(editor, 1);

    Use<TfrmSegnalati>(
        [&](TfrmSegnalati* w) { EXPECT_EQ(Field1Column(w->Panel()), QStringList{"Verdi"}); });
}

// The two cases differ. An empty but present archive lets the panel finish, and Trova on it
// reports kEmptyList. An archive that is a directory leaves the panel unfinished and silent, with
// the window still shown.
TEST_F(ListWindows, FlaggedListOnMissingOrUnreadableArchive) {
    // A missing archive is created empty: an empty list, and Trova says so.
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        EXPECT_EQ(w->Panel().Model().Count(), 0);
        w->ui.txtTrova->setText("x");
        w->ui.btnTrova->click();
    });
    EXPECT_TRUE(folder.exists("Database.pro"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Plain);
    EXPECT_EQ(dialogs.shown[0].text, kEmptyList);

    // An archive that cannot be opened: no message, an unfinished empty list, window open.
    dialogs.shown.clear();
    QFile::remove(folder.path("Database.pro"));
    // mkpath puts a directory where the archive file should be, so opening it fails.
    ASSERT_TRUE(QDir().mkpath(folder.path("Database.pro")));
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Panel().Model().Count(), 0);
        EXPECT_FALSE(w->Panel().Finished());
    });
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ListWindows, FlaggedDoubleClickLoadsTheLastRecordWithTheLineWithoutATag) {
    // Records 2 and 4 differ only in field 4, outside the line.
    Write({{"Bianchi", "", "", "Sì"},
           {"Rossi", "Anna", "", "Sì", "primo"},
           {"Rossi", "Anna", "", "No", "fuori lista"},
           {"Rossi", "Anna", "", "Sì", "ultimo"}});
    // Unchecked first, so a checked box afterwards must come from the loaded record.
    frmDatabase->ui.chkSegnala->setChecked(false);
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        ASSERT_EQ(Field1Column(w->Panel()), (QStringList{"Bianchi", "Rossi", "Rossi"}));
        DoubleClickLine(w->ui.lstRecords, 1);
        EXPECT_FALSE(w->isVisible());
    });
    // Record 3 has the same line too: every match is shown in turn, the last one stays.
    EXPECT_EQ(frmDatabase->ui.txtCampo04->text(), "ultimo");
    EXPECT_EQ(frmDatabase->ui.lblPosizione->text(), "4");
    EXPECT_TRUE(frmDatabase->ui.chkSegnala->isChecked());
    EXPECT_TRUE(dialogs.shown.empty());
}

// With no current line, a double click under the lines only closes the list. The editor keeps its
// field 1 text and its empty position.
TEST_F(ListWindows, DoubleClickWithNoCurrentLineClosesAndLeavesTheEditorAlone) {
    Write({{"Rossi", "", "", "Sì"}});
    frmDatabase->ui.txtCampo01->setText("sullo schermo");
    frmDatabase->ui.lblPosizione->setText("");
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        ASSERT_EQ(w->Panel().CurrentLine(), -1);
        DoubleClickBelowTheLines(w->ui.lstRecords);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(frmDatabase->ui.txtCampo01->text(), "sullo schermo");
    EXPECT_EQ(frmDatabase->ui.lblPosizione->text(), "");
    EXPECT_TRUE(dialogs.shown.empty());
}

// walk focuses the first control, then presses Tab once per control. Index i % size wraps the last
// Tab back to the first, so with five controls the fifth press must reach txtTrova again. The
// search window is walked on its filter panel, then again on its result panel after btnCercaClick.
// On that panel btnTrova comes before the list, unlike the flagged window.
TEST_F(ListWindows, TabVisitsEachPanelsControlsInOrder) {
    const auto walk = [](std::vector<QWidget*> order) {
        order.front()->setFocus();
        for (size_t i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()])
                << "after " << order[i - 1]->objectName().toStdString();
        }
    };
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        walk({w->ui.txtTrova, w->ui.lstRecords, w->ui.btnStampa, w->ui.btnTrova, w->ui.btnChiudi});
    });
    Search([&](TfrmTrovaDatabase* w) {
        walk({w->ui.txtCampo01, w->ui.txtCampo02, w->ui.txtCampo03, w->ui.txtCampo04,
              w->ui.txtCampo05, w->ui.txtCampo06, w->ui.txtCampo07, w->ui.txtCampo08,
              w->ui.txtCampo09, w->ui.txtCampo10, w->ui.btnAnnulla, w->ui.btnCerca});
        w->btnCercaClick();
        walk({w->ui.txtTrova, w->ui.btnTrova, w->ui.lstRecords, w->ui.btnStampa, w->ui.btnChiudi});
    });
}

// printed gathers the txtRiepilogo lines from every page of print i, and the title from its first
// page. The flagged list prints exactly its model lines under "Riepilogo record segnalati", stays
// open and keeps its order. The search window prints its empty result too, under "Riepilogo
// Schede", so two prints are made in all.
TEST_F(ListWindows, StampaPrintsTheListAsShownUnderEachWindowsTitle) {
    Write({{"Zeta", "", "", "Sì"}, {"Alfa", "", "", "Sì"}, {"Beta", "", "", "No"}});
    FakeReportOutput output;
    const auto printed = [&output](size_t i) {
        QStringList lines;
        for (const qv::PreparedPage& p : output.printed.at(i))
            if (const qv::ReportObject* memo = p.Find("txtRiepilogo"))
                lines += memo->lines;
        return std::make_pair(output.printed.at(i).at(0).Find("txtTitolo")->Text(), lines);
    };

    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        w->ui.btnStampa->click();
        EXPECT_TRUE(w->isVisible());
        const auto [title, lines] = printed(0);
        EXPECT_EQ(title, "Riepilogo record segnalati");
        EXPECT_EQ(lines, w->Panel().Model().Lines());
        EXPECT_EQ(Field1Column(w->Panel()), (QStringList{"Alfa", "Zeta"}));
    });
    Search([&](TfrmTrovaDatabase* w) {
        w->ui.txtCampo01->setText("nessuno");
        w->btnCercaClick();
        w->ui.btnStampa->click(); // an empty list prints too
        EXPECT_EQ(printed(1), std::make_pair(QString("Riepilogo Schede"), QStringList{}));
    });
    ASSERT_EQ(output.printed.size(), 2u);
    EXPECT_TRUE(dialogs.shown.empty());
}

// ---- find next ----

TEST_F(ListWindows, FindNextWalksTheLinesThatHoldTheKey) {
    // Sorted: the key "rossi" sits in lines 0 and 5 only.
    Write({{"A", "Rossi", "", "Sì"},
           {"B", "", "", "Sì"},
           {"C", "", "", "Sì"},
           {"D", "", "", "Sì"},
           {"E", "", "", "Sì"},
           {"F", "Mario ROSSI", "", "Sì"},
           {"G", "rosso", "", "Sì"}});
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        struct Step {
            const char* name;
            QString typed;
            int selectBefore; // -1: leave the current line alone
            int expected;
        } steps[] = {
            {"new key from the top", "rossi", -1, 0},
            {"same key again", "rossi", -1, 5},
            {"wraps to the top", "rossi", -1, 0},
            {"capitals count as the same key", "ROSSI", -1, 5},
            {"continues after a line the user chose", "rossi", 2, 5},
            {"a new key starts from the top", "ross", -1, 0},
            {"an empty key finds nothing and keeps the line", "", 3, 3},
            {"a trailing blank is part of the key", "rosso ", -1, 6},
            {"not found keeps the current line", "bianchi", -1, 6},
        };
        for (const Step& s : steps) {
            if (s.selectBefore >= 0)
                w->Panel().SetCurrentLine(s.selectBefore);
            w->ui.txtTrova->setText(s.typed);
            w->btnTrovaClick();
            EXPECT_EQ(w->Panel().CurrentLine(), s.expected) << s.name;
            EXPECT_EQ(TfrmSegnalati::LastFindKey(), qv::FindKey(s.typed)) << s.name;
        }
    });
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ListWindows, EmptyKeyMakesTheFirstLineCurrentWhenNoneWas) {
    Write({{"A", "", "", "Sì"}, {"B", "", "", "Sì"}});
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        w->btnTrovaClick();
        EXPECT_EQ(w->Panel().CurrentLine(), 0);
    });
}

// The search result is empty. Return in the find box only moves focus to btnTrova. Pressing Trova
// then gives kEmptyList without storing "rossi" as the last key.
TEST_F(ListWindows, FindOnAnEmptyListLeavesTheLastKeyAndReturnOnlyMovesTheFocus) {
    Write({{"Rossi", "", "", "No"}});
    Search([&](TfrmTrovaDatabase* w) {
        w->ui.txtCampo01->setText("nessuno");
        w->btnCercaClick();
        ASSERT_EQ(w->Panel().Model().Count(), 0);
        w->ui.txtTrova->setText("rossi");
        QTest::keyClick(w->ui.txtTrova, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w->ui.btnTrova);
        EXPECT_TRUE(dialogs.shown.empty()); // Return does not find
        w->btnTrovaClick();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, kEmptyList);
        EXPECT_EQ(TfrmTrovaDatabase::LastFindKey(), "");
    });
}

// After a find, the key is kept lowercased as "rossi". Showing a new flagged window clears both
// the stored key and the find box.
TEST_F(ListWindows, ShowingAListWindowForgetsTheLastFind) {
    Write({{"Rossi", "", "", "Sì"}});
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        w->ui.txtTrova->setText("Rossi");
        w->btnTrovaClick();
        EXPECT_EQ(TfrmSegnalati::LastFindKey(), "rossi");
    });
    Use<TfrmSegnalati>([&](TfrmSegnalati* w) {
        EXPECT_EQ(TfrmSegnalati::LastFindKey(), "");
        EXPECT_EQ(w->ui.txtTrova->text(), "");
    });
}

// ---- search window ----

TEST_F(ListWindows, SearchShowsTitlesOneToTenAndCyclesTheFiltersOnReturn) {
    // The ini keys are matched with or without blanks around "=". Field 2 has no entry, so its
    // title is empty, and Campo 11 has no box to go to.
    folder.write("Archivio.ini",
                 "[nome campi]\nCampo 01 = Cognome\nCampo 03=Città\nCampo 11=Undici\n");
    Search([&](TfrmTrovaDatabase* w) {
        EXPECT_EQ(w->ui.titCampo01->text(), "Cognome");
        EXPECT_EQ(w->ui.titCampo02->text(), ""); // no design text left
        EXPECT_EQ(w->ui.titCampo03->text(), "Città");
        EXPECT_TRUE(w->ui.panAvvio->isVisible());
        EXPECT_FALSE(w->ui.panContainer->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w->ui.txtCampo01);
        EXPECT_TRUE(w->ui.effCampo01->isVisible());

        QLineEdit* const boxes[] = {w->ui.txtCampo01, w->ui.txtCampo02, w->ui.txtCampo03,
                                    w->ui.txtCampo04, w->ui.txtCampo05, w->ui.txtCampo06,
                                    w->ui.txtCampo07, w->ui.txtCampo08, w->ui.txtCampo09,
                                    w->ui.txtCampo10};
        // Return steps through the ten filter boxes and from the tenth back to the first, ending
        // with the highlight on box 1 and off box 10.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(boxes[i], Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), boxes[(i + 1) % 10]) << "from filter " << i + 1;
        }
        EXPECT_TRUE(w->ui.effCampo01->isVisible());
        EXPECT_FALSE(w->ui.effCampo10->isVisible());
        EXPECT_TRUE(w->ui.panAvvio->isVisible()); // Return never searched
    });
    // No search ran, so the archive file was never created.
    EXPECT_FALSE(folder.exists("Database.pro"));
}

// Each case searches the five records in a new window. Filters match a substring with A–Z case
// ignored, and every filter that is set must hold. lblConta counts the filters set, and
// blanks-only text does not count: "   " plus "via po" gives 1. Sorting puts "Èrcole Rossi" last,
// and "èrcole" misses it because only A–Z are folded. A leading blank must match too, so " rossi"
// finds only "Èrcole Rossi".
TEST_F(ListWindows, SearchListsTheRecordsThatHoldEverySetFilter) {
    Write({{"Rossi Mario", "Milano", "Via Po"},
           {"Bianchi Anna", "Roma", "Via Po"},
           {"ROSSI Luca", "Roma", "Corso Italia"},
           {"Verdi", "Milano", ""},
           {"Èrcole Rossi", "Napoli", ""}});
    struct Case {
        const char* name;
        std::vector<std::pair<int, QString>> filters; // box number, text as typed
        QStringList expected;                         // field 1 of the lines, sorted
        QString count;
    } cases[] = {
        {"no filter lists everything",
         {},
         {"Bianchi Anna", "ROSSI Luca", "Rossi Mario", "Verdi", "Èrcole Rossi"},
         "0"},
        {"capitals match A-Z", {{1, "ROSSI"}}, {"ROSSI Luca", "Rossi Mario", "Èrcole Rossi"}, "1"},
        {"two filters must both hold", {{1, "rossi"}, {2, "roma"}}, {"ROSSI Luca"}, "2"},
        {"blanks only next to a set filter",
         {{1, "   "}, {3, "via po"}},
         {"Bianchi Anna", "Rossi Mario"},
         "1"},
        {"a leading blank misses the field's start", {{1, " rossi"}}, {"Èrcole Rossi"}, "1"},
        {"accented small letter misses the capital", {{1, "èrcole"}}, {}, "1"},
    };
    for (const Case& c : cases) {
        Search([&](TfrmTrovaDatabase* w) {
            QLineEdit* const boxes[] = {w->ui.txtCampo01, w->ui.txtCampo02, w->ui.txtCampo03};
            // Box numbers in the cases count from 1.
            for (const auto& [box, text] : c.filters)
                boxes[box - 1]->setText(text);
            w->ui.btnCerca->click();
            EXPECT_EQ(Field1Column(w->Panel()), c.expected) << c.name;
            EXPECT_EQ(w->ui.lblConta->text(), c.count) << c.name;
            EXPECT_EQ(
                w->ui.lblTrovate->text(),
                QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.expected.size()))
                << c.name;
            EXPECT_TRUE(w->ui.panContainer->isVisible()) << c.name;
            EXPECT_FALSE(w->ui.panAvvio->isVisible()) << c.name;
            EXPECT_EQ(QApplication::focusWidget(), w->ui.txtTrova) << c.name;
            EXPECT_EQ(w->Panel().CurrentLine(), -1) << c.name;
        });
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// A search with no archive creates a zero-byte file and shows the result panel with a count of 0,
// without any message.
TEST_F(ListWindows, SearchOnAMissingArchiveCreatesItAndCountsNothing) {
    Search([&](TfrmTrovaDatabase* w) {
        w->ui.btnCerca->click();
        EXPECT_EQ(w->Panel().Model().Count(), 0);
        EXPECT_EQ(w->ui.lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
        EXPECT_TRUE(w->ui.panContainer->isVisible());
    });
    EXPECT_TRUE(folder.exists("Database.pro"));
    EXPECT_EQ(folder.read("Database.pro").size(), 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

// With a directory in the archive's place, the search shows kAccessFailure. The filter panel stays
// up with its text untouched, blanks included. The wait text, shown on the mouse press, is visible
// while the message is up and stays visible afterwards.
TEST_F(ListWindows, SearchThatCannotOpenTheArchiveKeepsTheFiltersUp) {
    ASSERT_TRUE(QDir().mkpath(folder.path("Database.pro")));
    Search([&](TfrmTrovaDatabase* w) {
        w->ui.txtCampo02->setText(" Roma ");
        bool waitShownBehindTheMessage = false;
        // onMessage runs while the message is being shown, so it records the wait text's state at
        // that moment.
        dialogs.onMessage = [&](const ShownMessage&) {
            waitShownBehindTheMessage = w->ui.lblAttendere->isVisible();
        };
        QTest::mouseClick(w->ui.btnCerca, Qt::LeftButton);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Plain);
        EXPECT_EQ(dialogs.shown[0].text, kAccessFailure);
        EXPECT_TRUE(waitShownBehindTheMessage);
        EXPECT_TRUE(w->ui.lblAttendere->isVisible());
        EXPECT_TRUE(w->ui.panAvvio->isVisible());
        EXPECT_FALSE(w->ui.panContainer->isVisible());
        EXPECT_EQ(w->ui.txtCampo02->text(), " Roma ");
    });
}

// The same failure reached with Space on the focused button shows the message but no wait text;
// the wait text comes only with a mouse press.
TEST_F(ListWindows, CercaWithoutTheMouseShowsNoWaitText) {
    Search([&](TfrmTrovaDatabase* w) {
        ASSERT_TRUE(QDir().mkpath(folder.path("Database.pro")));
        w->ui.btnCerca->setFocus();
        QTest::keyClick(w->ui.btnCerca, Qt::Key_Space);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_FALSE(w->ui.lblAttendere->isVisible());
    });
}

// Records 1 and 2 differ only in flag and field 4, so both have the Rossi line. Untagged, the
// double click closes the window and leaves the editor alone. Tagged with "database", it loads the
// last match, record 2, with field 4 "secondo" and position 2. Its No flag unchecks the box that
// was set before.
TEST_F(ListWindows, SearchDoubleClickLoadsOnlyWithTheCallerTag) {
    Write(
        {{"Rossi", "Anna", "", "Sì", "primo"}, {"Rossi", "Anna", "", "No", "secondo"}, {"Verdi"}});
    for (const bool tagged : {false, true}) {
        frmDatabase->ui.txtCampo01->setText("prima");
        frmDatabase->ui.lblPosizione->setText("");
        frmDatabase->ui.chkSegnala->setChecked(true);
        Search(
            [&](TfrmTrovaDatabase* w) {
                w->ui.btnCerca->click();
                ASSERT_EQ(Field1Column(w->Panel()), (QStringList{"Rossi", "Rossi", "Verdi"}));
                DoubleClickLine(w->ui.lstRecords, 0);
                EXPECT_FALSE(w->isVisible());
            },
            tagged);
        if (tagged) {
            EXPECT_EQ(frmDatabase->ui.txtCampo01->text(), "Rossi");
            EXPECT_EQ(frmDatabase->ui.txtCampo04->text(), "secondo");
            EXPECT_EQ(frmDatabase->ui.lblPosizione->text(), "2");
            EXPECT_FALSE(frmDatabase->ui.chkSegnala->isChecked());
        } else {
            EXPECT_EQ(frmDatabase->ui.txtCampo01->text(), "prima");
            EXPECT_EQ(frmDatabase->ui.lblPosizione->text(), "");
        }
    }
}

// Annulla before any search leaves the archive file uncreated. After a search with one line,
// btnChiudi hides the window, empties its list and hides the wait text. seen confirms that the
// body ran.
TEST_F(ListWindows, ClosingEmptiesTheListAndLeavesAnUnsearchedArchiveAlone) {
    Search([&](TfrmTrovaDatabase* w) { w->ui.btnAnnulla->click(); });
    EXPECT_FALSE(folder.exists("Database.pro"));

    Write({{"Rossi"}});
    TfrmTrovaDatabase* seen = nullptr;
    Search([&](TfrmTrovaDatabase* w) {
        seen = w;
        w->ui.btnCerca->click();
        ASSERT_EQ(w->Panel().Model().Count(), 1);
        w->ui.btnChiudi->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->Panel().Model().Count(), 0);
        EXPECT_FALSE(w->ui.lblAttendere->isVisible());
    });
    EXPECT_NE(seen, nullptr);
}

} // namespace
