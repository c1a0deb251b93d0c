// Benchmarks of the windows that read a whole archive, on a generated archive of N records.
//
// The driver (no --action) generates the archive in a temporary folder under /tmp, then runs
// every action in a process of its own, so each one's peak memory is its own and not what an
// earlier action left to the allocator. The windows are the program's own, created as at
// start over the temporary folder; what is timed is the handler that reads the archive (a
// list window's showing, Cerca, the double click, the export window's showing, Esporta,
// Last) until the window has painted its result. Around each run of the action the process
// reads the whole file plainly (the baseline), and reports the median of the runs' ratios.
// The results are informational: PASS or MISS is printed per target, and only a crash or a
// wrong result makes the run fail.
#include "bench/archivegen.h"
#include "bench/measure.h"

#include "app/forms.h"
#include "archive/archive.h"
#include "archive/frmdatabase.h"
#include "lists/frmmenuriepilogo.h"
#include "lists/frmriepilogo.h"
#include "lists/frmsegnalati.h"
#include "lists/frmtrovadatabase.h"
#include "lists/recordline.h"
#include "platform/appfolder.h"
#include "reports/exportmodel.h"
#include "reports/frmexpdatabase.h"
#include "reports/spreadsheet.h"
#include "tests/support/seamfakes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using qvbench::ArchiveFacts;

// ---- what runs inside an action's process ----

[[noreturn]] void Fail(const QString& what) {
    // Aborting rather than returning an exit code makes the driver see a crash, so a failed check
    // reports "crashed" in the table.
    std::fprintf(stderr, "benchmark check failed: %s\n", qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

void Expect(bool ok, const QString& what) {
    if (!ok)
        Fail(what);
}

// Lets the window lay out and paint what the action put in it, as the user would see it.
void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Each QChar is two bytes of UTF-16, so the lines "ab" and "cde" count 5 characters and give 10
// bytes; the driver sets this against the peak memory.
qint64 LinesBytes(const QStringList& lines) {
    qint64 chars = 0;
    for (const QString& l : lines)
        chars += l.size();
    return chars * 2;
}

// One action: Prepare and Finish run around every timed Run, outside the clock; Check
// looks at the result after each run and returns how many bytes of text it shows.
struct Action {
    // prepare and finish default to doing nothing, so an action such as LastAction can leave
    // finish unset.
    std::function<void()> prepare = [] {};
    std::function<void()> run;
    // real is false on the warm-up run over the small archive, where the counts in ArchiveFacts do
    // not apply, so checks that compare against them are skipped then.
    std::function<qint64(bool real)> check;
    std::function<void()> finish = [] {};
};

// Holds the state that one Action's lambdas share; every lambda captures it by reference, so it
// must outlive the Action built from it.
struct Context {
    ArchiveFacts facts;
    qvtest::FakeDialogs dialogs; // no box may block a benchmark
    qvtest::FakeOpener opener;
    TfrmTrovaDatabase* search = nullptr;
    TfrmSegnalati* flagged = nullptr;
    TfrmRiepilogo* summary = nullptr;
    TfrmExpDatabase* exporter = nullptr;
    // The last line of the search list, taken before the double click, which the check compares
    // with the record the editor then loaded.
    QString chosenLine;
    QString note; // a line for the driver to print under the table
};

// Closes a visible window before deleting it, then settles so the events the closing queued are
// handled before the next step; a null pointer is left alone.
template <class W> void Dispose(W*& w) {
    if (!w)
        return;
    if (w->isVisible())
        w->Close();
    delete w;
    w = nullptr;
    Settle();
}

// An empty key leaves field 1 blank, so the search lists every record, which is what the
// unfiltered check expects.
TfrmTrovaDatabase* OpenSearch(const QString& field1Key) {
    auto* w = new TfrmTrovaDatabase(frmDatabase);
    w->ui.lblMemory->setText(QStringLiteral("database"));
    w->Show();
    w->ui.txtCampo01->setText(field1Key);
    Settle();
    return w;
}

// The dates span the whole of facts.year: for 2020 they are "01/01/2020" and "31/12/2020". The
// file label takes the archive path of whatever folder is current, so during warm-up the summary
// reads the small archive.
void SetCriteria(const QString& code, int year) {
    auto& c = frmMenuRiepilogo->ui;
    c.txtTipologia->setText(code);
    c.lblDataInizio->setText(QStringLiteral("01/01/%1").arg(year));
    c.lblDataFine->setText(QStringLiteral("31/12/%1").arg(year));
    c.lblFile->setText(qv::ArchivePath());
}

Action SearchAction(Context& c, bool filtered) {
    Action a;
    // The key is fixed here and captured by value, so each prepare opens the search with the same
    // filter.
    const QString key = filtered ? c.facts.searchKey : QString();
    a.prepare = [&c, key] { c.search = OpenSearch(key); };
    a.run = [&c] {
        c.search->btnCercaClick();
        Settle();
    };
    a.check = [&c, filtered](bool real) {
        const qint64 expected = filtered ? c.facts.searchKeyRecords : c.facts.records;
        const auto& model = c.search->Panel().Model();
        // "!real ||" skips the count on the warm-up run, while the visibility check below runs
        // every time.
        Expect(!real || model.Count() == expected,
               QStringLiteral("search listed %1 lines, not %2").arg(model.Count()).arg(expected));
        Expect(c.search->ui.panContainer->isVisible(),
               QStringLiteral("search did not show its list"));
        return LinesBytes(model.Lines());
    };
    a.finish = [&c] { Dispose(c.search); };
    return a;
}

Action FlaggedAction(Context& c) {
    Action a;
    a.prepare = [&c] { c.flagged = new TfrmSegnalati(frmDatabase); };
    a.run = [&c] {
        c.flagged->Show(); // the list is filled as the window is shown
        Settle();
    };
    a.check = [&c](bool real) {
        const auto& model = c.flagged->Panel().Model();
        Expect(!real || model.Count() == c.facts.flagged,
               QStringLiteral("flagged list holds %1 lines, not %2")
                   .arg(model.Count())
                   .arg(c.facts.flagged));
        // Finished() must be true once the window has settled, so a list still being filled fails
        // the check.
        Expect(c.flagged->Panel().Finished(), QStringLiteral("flagged list not finished"));
        return LinesBytes(model.Lines());
    };
    a.finish = [&c] { Dispose(c.flagged); };
    return a;
}

Action SummaryAction(Context& c, bool withCode) {
    Action a;
    a.prepare = [&c, withCode] {
        SetCriteria(withCode ? c.facts.summaryCode : QString(), c.facts.year);
        c.summary = new TfrmRiepilogo(frmMenuRiepilogo);
    };
    a.run = [&c] {
        c.summary->Show(); // the records are selected as the window is shown
        Settle();
    };
    a.check = [&c, withCode](bool real) {
        const qint64 expected = withCode ? c.facts.summaryCodeRecords : c.facts.records;
        // The total label must show the number of records selected, all of them for a blank code.
        const QString total = c.summary->ui.lblTotCosti->text();
        Expect(!real || total == QString::number(expected),
               QStringLiteral("summary total %1, not %2").arg(total).arg(expected));
        // The list is found by its object name, and its model must be a qv::LineModel for the cast
        // to hold.
        auto* list = c.summary->findChild<QListView*>(QStringLiteral("lstRecords"));
        return LinesBytes(static_cast<const qv::LineModel*>(list->model())->Lines());
    };
    a.finish = [&c] { Dispose(c.summary); };
    return a;
}

Action DoubleClickAction(Context& c) {
    Action a;
    a.prepare = [&c] {
        c.search = OpenSearch(QString());
        c.search->btnCercaClick();
        Settle();
        auto& panel = c.search->Panel();
        // The last line is chosen, index Count() - 1, so the double click loads the record
        // furthest into the archive.
        panel.SetCurrentLine(static_cast<int>(panel.Model().Count() - 1));
        c.chosenLine = panel.Model().Line(panel.Model().Count() - 1);
        // Clearing the position first keeps a number left over from an earlier run from passing
        // the check.
        frmDatabase->ui.lblPosizione->setText(QString());
    };
    a.run = [&c] {
        c.search->lstRecordsDblClick();
        Settle();
    };
    // The check ignores real, so the warm-up run over the small archive is checked in full too.
    a.check = [&c](bool) {
        Expect(!c.search->isVisible(), QStringLiteral("the search window stayed open"));
        bool ok = false;
        // The position label must parse as a record number of at least 1; an empty or non-numeric
        // label means nothing was loaded.
        const qint64 number = frmDatabase->ui.lblPosizione->text().toLongLong(&ok);
        Expect(ok && number >= 1, QStringLiteral("nothing was loaded into the editor"));
        // A separate reader opens its own session on the archive and reads the record at that
        // number, so the comparison does not rest on the editor's own state.
        qv::ArchiveFile reader;
        reader.Session([number](qv::ArchiveFile& a) { a.ReadAt(number); });
        Expect(qv::RecordLine(reader.Record()) == c.chosenLine,
               QStringLiteral("record %1 is not the chosen line").arg(number));
        return qint64(0);
    };
    a.finish = [&c] { Dispose(c.search); };
    return a;
}

// The text the grid shows, as UTF-16, like the lists' lines; counted once, since every
// run loads the same archive.
qint64 GridBytes(const qv::ExportModel& grid, bool real) {
    // Cached for the whole process. A call with real false returns 0 before the cache is touched,
    // so the small warm-up grid never sets it.
    static qint64 bytes = -1;
    if (!real)
        return 0;
    if (bytes < 0) {
        qint64 chars = 0;
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int col = 0; col < qv::ExportModel::kColumns; ++col)
                chars += grid.Cell(r, col).size();
        bytes = chars * 2;
    }
    return bytes;
}

// Rows ("<tr>") in the exported file, read in pieces.
qint64 FileRows(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    qint64 rows = 0;
    QByteArray carry;
    while (!f.atEnd()) {
        // Each piece starts with the last three bytes of the one before, so a "<tr>" split across
        // two reads is still found.
        const QByteArray piece = carry + f.read(1 << 20);
        rows += piece.count("<tr>");
        // Three bytes cannot hold the four-byte "<tr>" whole, so a match is never counted twice.
        carry = piece.right(3);
    }
    return rows;
}

Action ExportLoadAction(Context& c) {
    Action a;
    a.prepare = [&c] { c.exporter = new TfrmExpDatabase(frmDatabase); };
    a.run = [&c] {
        c.exporter->Show(); // the grid is loaded as the window is shown
        Settle();
    };
    a.check = [&c](bool real) {
        const qv::ExportModel* grid = c.exporter->Grid();
        // With 100000 records the grid must hold 100000 rows, and the first cell of the row at
        // index 99999 must read "100000".
        Expect(!real || (grid->rowCount() == c.facts.records &&
                         grid->Cell(grid->rowCount() - 1, 0) == QString::number(c.facts.records)),
               QStringLiteral("the grid holds %1 rows").arg(grid->rowCount()));
        return GridBytes(*grid, real);
    };
    a.finish = [&c] { Dispose(c.exporter); };
    return a;
}

Action ExportWriteAction(Context& c) {
    Action a;
    a.prepare = [&c] {
        c.exporter = new TfrmExpDatabase(frmDatabase);
        c.exporter->Show();
        Settle();
        // Cleared and refilled in every prepare, so each run meets the same answers and shown
        // holds only that run's messages.
        c.dialogs.shown.clear();
        c.dialogs.answers = {qv::MsgButton::Yes, qv::MsgButton::No};
    };
    a.run = [&c] { c.exporter->cmdEsportaClick(); };
    a.check = [&c](bool real) {
        QStringList shown;
        for (const qvtest::ShownMessage& m : c.dialogs.shown)
            shown << m.text;
        // Exactly two messages must have been shown, the second starting with the text the check
        // looks for.
        Expect(shown.size() == 2 && shown.at(1).startsWith(QStringLiteral("Le schede")),
               QStringLiteral("the export did not report success: %1")
                   .arg(shown.join(QLatin1Char('|'))));
        // The note is filled on the first real run only, so the exported file is counted and
        // measured once per process.
        if (real && c.note.isEmpty()) {
            const qint64 rows = FileRows(qv::SpreadsheetPath());
            // One row more than the records: the header row.
            Expect(rows == c.facts.records + 1, QStringLiteral("the file holds %1 rows").arg(rows));
            c.note = QStringLiteral("Database.xls written: %1 MB, %2 rows with the header.")
                         .arg(QFileInfo(qv::SpreadsheetPath()).size() / 1e6, 0, 'f', 1)
                         .arg(rows);
        }
        return qint64(0); // the file is not shown: the writing streams it
    };
    a.finish = [&c] { Dispose(c.exporter); };
    return a;
}

Action LastAction(Context& c) {
    Action a;
    // Cleared before each run so the check sees only the number that Last wrote.
    a.prepare = [] { frmDatabase->ui.lblPosizione->setText(QString()); };
    a.run = [] {
        frmDatabase->cmdUltimoClick();
        Settle();
    };
    a.check = [&c](bool real) {
        // The editor's position must then read the record count, since Last moves to the final
        // record.
        Expect(!real || frmDatabase->ui.lblPosizione->text() == QString::number(c.facts.records),
               QStringLiteral("Last shows record %1").arg(frmDatabase->ui.lblPosizione->text()));
        return qint64(0);
    };
    return a;
}

Action MakeAction(Context& c, const QString& name) {
    if (name == QLatin1String("search"))
        return SearchAction(c, false);
    if (name == QLatin1String("search-filter"))
        return SearchAction(c, true);
    if (name == QLatin1String("flagged"))
        return FlaggedAction(c);
    if (name == QLatin1String("summary"))
        return SummaryAction(c, false);
    if (name == QLatin1String("summary-code"))
        return SummaryAction(c, true);
    if (name == QLatin1String("double-click"))
        return DoubleClickAction(c);
    if (name == QLatin1String("export-load"))
        return ExportLoadAction(c);
    if (name == QLatin1String("export-write"))
        return ExportWriteAction(c);
    if (name == QLatin1String("last"))
        return LastAction(c);
    // Fail never returns, so no value is needed after it.
    Fail(QStringLiteral("unknown action %1").arg(name));
}

double Seconds(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs one action in this process and prints one result line for the driver.
int RunAction(const QString& name, const QString& folder, const QString& warmFolder,
              const ArchiveFacts& facts, int runs) {
    Context c;
    c.facts = facts;
    // The folder is set before the forms are created; MakeAction only builds lambdas, and nothing
    // reads the archive until prepare runs.
    qv::SetAppFolder(folder);
    qv::CreateForms();
    frmDatabase->Show();
    Settle();
    Action action = MakeAction(c, name);

    // Once on a small archive first, so fonts, styles and the windows' first use are paid
    // before the clock and the memory count start.
    qv::SetAppFolder(warmFolder);
    action.prepare();
    action.run();
    action.check(false);
    action.finish();
    // Set back before ArchivePath is taken below, since that path follows the current folder.
    qv::SetAppFolder(folder);

    const QString archive = qv::ArchivePath();
    qvbench::ReadWholeFile(archive); // warm: both sides read from the page cache
    std::vector<double> base, times;
    long rssBefore = 0, peak = 0;
    bool peakReset = false;
    qint64 shown = 0;
    // The baseline is read right before and right after each run, so a machine that is
    // slower for a while slows both sides of a ratio alike.
    std::vector<double> ratios;
    for (int i = 0; i < runs; ++i) {
        const double before = qvbench::ReadWholeFile(archive);
        action.prepare();
        // Memory is sampled only in the first run. The resident size is read after prepare, so
        // creating the window is not counted, and the peak is reset just after that reading.
        if (i == 0) {
            rssBefore = qvbench::StatusKb("VmRSS");
            peakReset = qvbench::ResetPeak();
        }
        const double time = Seconds(action.run);
        // VmHWM is read right after the run, before the baseline read, so the peak covers the
        // action alone.
        if (i == 0)
            peak = qvbench::StatusKb("VmHWM");
        const double after = qvbench::ReadWholeFile(archive);
        // The baseline is the mean of the two reads: 0.040 s before and 0.050 s after give 0.045
        // s, and a run of 0.090 s gives a ratio of 2.0.
        base.push_back((before + after) / 2);
        times.push_back(time);
        ratios.push_back(time / base.back());
        // shown keeps the value from the last run; the driver prints it as the text shown.
        shown = action.check(true);
        action.finish();
    }
    // The forms are destroyed before the result is printed, so the line comes out only after
    // teardown has finished.
    qv::DestroyForms();
    if (!c.note.isEmpty())
        std::printf("@note %s\n", c.note.toUtf8().constData());
    // The line splits on spaces into eight tokens: the tag, the name, the base, the time, the
    // ratio, the growth in KiB, the bytes shown and the reset flag. The driver checks this count,
    // so the action name must hold no space.
    std::printf("@result %s %.6f %.6f %.4f %ld %lld %d\n", qPrintable(name), qvbench::Median(base),
                qvbench::Median(times), qvbench::Median(ratios), peak - rssBefore,
                static_cast<long long>(shown), peakReset ? 1 : 0);
    return 0;
}

// ---- the driver ----

struct Target {
    const char* name;
    const char* title;
    double ratio; // 0: no target, shown for information
};

// Each name must match one in MakeAction; the actions run and are printed in this order.
const Target kTargets[] = {
    {"search", "Search, no filter", 2},
    {"search-filter", "Search, filter on field 1", 2},
    {"flagged", "Flagged list", 2},
    {"summary", "Summary, blank code", 2},
    {"summary-code", "Summary, one code", 2},
    {"double-click", "Double click on the last line", 2},
    {"export-load", "Export window loaded", 3},
    {"export-write", "Export file written", 3},
    {"last", "Editor's Last", 0},
};

// The seven fields must keep the order that ParseFacts reads back by index.
QStringList FactArguments(const ArchiveFacts& f) {
    return {QStringLiteral("--facts"), QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                                           .arg(f.records)
                                           .arg(f.flagged)
                                           .arg(f.year)
                                           .arg(f.summaryCode)
                                           .arg(f.summaryCodeRecords)
                                           .arg(f.searchKey)
                                           .arg(f.searchKeyRecords)};
}

ArchiveFacts ParseFacts(const QString& text) {
    const QStringList p = text.split(QLatin1Char(','));
    ArchiveFacts f;
    // Anything but exactly seven parts stops the process before any window is built.
    if (p.size() != 7)
        Fail(QStringLiteral("bad --facts"));
    f.records = p[0].toLongLong();
    f.flagged = p[1].toLongLong();
    f.year = p[2].toInt();
    f.summaryCode = p[3];
    f.summaryCodeRecords = p[4].toLongLong();
    f.searchKey = p[5];
    f.searchKeyRecords = p[6].toLongLong();
    return f;
}

QString Mb(double bytes) {
    return QString::number(bytes / 1e6, 'f', 1);
}
QString Ms(double seconds) {
    return QString::number(seconds * 1e3, 'f', 1);
}

// Memory is bounded by what is shown: the text of the lines or cells (as UTF-16) twice over,
// plus room for the window itself; nothing in proportion to the file.
constexpr double kWindowRoomMb = 16;
// With 10 MB of text shown the bound is 2 × 10 + 16 = 36 MB.
double MemoryBoundMb(double shownMb) {
    return 2 * shownMb + kWindowRoomMb;
}

int Drive(qint64 records, int runs, const QString& only, bool keep) {
    QTextStream out(stdout);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvane-bench-XXXXXX"));
    if (!dir.isValid())
        Fail(QStringLiteral("no temporary folder"));
    // With --keep the folder and both archives stay after the run.
    dir.setAutoRemove(!keep);
    const QString folder = dir.path();
    const QString warm = dir.filePath(QStringLiteral("warm"));
    QDir().mkpath(warm);
    const QString archive = folder + QStringLiteral("/Database.pro");

    ArchiveFacts facts;
    // Only the main archive's generation is timed; the 40-record warm-up archive is made
    // separately in the warm subfolder.
    const double made = Seconds([&] { facts = qvbench::GenerateArchive(archive, records); });
    qvbench::GenerateArchive(warm + QStringLiteral("/Database.pro"), 40);
    const qint64 size = QFileInfo(archive).size();
    out << "Quorvane benchmarks: " << records << " records, a " << Mb(double(size))
        << " MB archive " << archive << " (generated in " << QString::number(made, 'f', 2)
        << " s)\n"
        << "Records: " << facts.flagged << " flagged, " << facts.summaryCodeRecords
        << " with a code holding \"" << facts.summaryCode << "\", " << facts.searchKeyRecords
        << " with field 1 holding \"" << facts.searchKey << "\"; dates over " << facts.year << ".\n"
        << "Time: the action against a plain read of the whole file in 128 KiB blocks (as cat "
           "does), "
           "page cache warm, read just before and after each run of the action; medians of "
        << runs << " runs, the ratio as the median of the runs' ratios.\n"
        << "Memory: growth of the resident set during the action's first run, each action in a "
           "process of its own; bound: 2 x the text shown + "
        << kWindowRoomMb << " MB.\n\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
               .arg(QStringLiteral("action"), -30)
               .arg(QStringLiteral("base ms"), 8)
               .arg(QStringLiteral("action ms"), 9)
               .arg(QStringLiteral("ratio"), 7)
               .arg(QStringLiteral("target"), 11)
               .arg(QStringLiteral("peak MB"), 8)
               .arg(QStringLiteral("shown MB"), 8)
               .arg(QStringLiteral("bound MB"), 8)
               .arg(QStringLiteral("memory"), 6);
    out.flush();

    int failures = 0;
    int misses = 0;
    bool peakReset = true;
    QStringList notes;
    // --only with a name that matches no target runs nothing and reports no failure.
    for (const Target& t : kTargets) {
        if (!only.isEmpty() && only != QLatin1String(t.name))
            continue;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the child create and paint its windows without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt wants a private runtime folder; the temporary folder is one (mode 0700).
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        child.setProcessEnvironment(env);
        // The child's stderr, where Fail writes, goes straight to the terminal, while its stdout
        // is captured for the @result and @note lines.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--action"), QString::fromLatin1(t.name),
                                QStringLiteral("--folder"), folder, QStringLiteral("--warm"), warm,
                                QStringLiteral("--runs"), QString::number(runs)} +
                        FactArguments(facts));
        // No timeout: the driver waits however long the child takes.
        child.waitForFinished(-1);
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QStringList v;
        // If a child prints several @result lines, the last one counts.
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("@result ")))
                v = line.split(QLatin1Char(' '));
            else if (line.startsWith(QLatin1String("@note ")))
                notes << line.mid(6);
        }
        const QString title = QString::fromLatin1(t.title);
        // A crash, a nonzero exit or a result line without eight tokens counts as a failure, and
        // the row then shows only the reason.
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || v.size() != 8) {
            ++failures;
            out << title.leftJustified(30) << " FAILED ("
                << (child.exitStatus() == QProcess::NormalExit
                        ? QStringLiteral("exit %1").arg(child.exitCode())
                        : QStringLiteral("crashed"))
                << ")\n";
            out.flush();
            continue;
        }
        const double base = v[2].toDouble(), act = v[3].toDouble(), ratio = v[4].toDouble();
        // The resident set can shrink during a run, as freed memory goes back to the system.
        const double peakMb = std::max(0.0, v[5].toDouble() * 1024 / 1e6);
        const double shownMb = v[6].toDouble() / 1e6;
        // The closing line reports a reset peak only if every child reported one.
        peakReset = peakReset && v[7] == QLatin1String("1");
        QString timeVerdict = QStringLiteral("-");
        // A target ratio of 0 gives no time verdict; memory is still judged for that row.
        if (t.ratio > 0) {
            const bool pass = ratio <= t.ratio;
            misses += pass ? 0 : 1;
            // A target of 2 that is met prints as "2x PASS".
            timeVerdict =
                QStringLiteral("%1x %2").arg(t.ratio, 0, 'f', 0).arg(pass ? "PASS" : "MISS");
        }
        const bool memoryPass = peakMb <= MemoryBoundMb(shownMb);
        misses += memoryPass ? 0 : 1;
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                   .arg(title, -30)
                   .arg(Ms(base), 8)
                   .arg(Ms(act), 9)
                   .arg(QString::number(ratio, 'f', 2) + QLatin1Char('x'), 7)
                   .arg(timeVerdict, 11)
                   .arg(QString::number(peakMb, 'f', 1), 8)
                   .arg(QString::number(shownMb, 'f', 1), 8)
                   .arg(QString::number(MemoryBoundMb(shownMb), 'f', 1), 8)
                   .arg(memoryPass ? QStringLiteral("PASS") : QStringLiteral("MISS"), 6);
        out.flush();
    }
    out << "\n";
    for (const QString& n : notes)
        out << n << "\n";
    out << (peakReset ? "Peaks measured from a reset of the peak (/proc/self/clear_refs) just "
                        "before the run.\n"
                      : "/proc/self/clear_refs is not writable here: peaks count from the action "
                        "process's start.\n")
        << "Targets: "
        << (misses == 0 ? QStringLiteral("all met") : QStringLiteral("%1 missed").arg(misses))
        << " (informational); " << failures << " benchmark(s) failed.\n";
    // Only failures set the exit code; missed targets are reported but leave it at 0.
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // The arguments are scanned before any application object exists: an action process needs
    // QApplication for its windows, while the driver needs only QCoreApplication.
    bool child = false;
    for (int i = 1; i < argc; ++i)
        child = child || std::strcmp(argv[i], "--action") == 0;
    if (child) {
        QApplication app(argc, argv);
        QCommandLineParser p;
        p.addOptions({{QStringLiteral("action"), QString(), QStringLiteral("name")},
                      {QStringLiteral("folder"), QString(), QStringLiteral("path")},
                      {QStringLiteral("warm"), QString(), QStringLiteral("path")},
                      {QStringLiteral("runs"), QString(), QStringLiteral("n")},
                      {QStringLiteral("facts"), QString(), QStringLiteral("list")}});
        p.process(app);
        return RunAction(p.value(QStringLiteral("action")), p.value(QStringLiteral("folder")),
                         p.value(QStringLiteral("warm")),
                         ParseFacts(p.value(QStringLiteral("facts"))),
                         std::max(1, p.value(QStringLiteral("runs")).toInt()));
    }
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Benchmarks of the whole-archive windows on a generated archive."));
    p.addHelpOption();
    p.addOptions(
        {{QStringLiteral("records"), QStringLiteral("Records in the archive (100000)."),
          QStringLiteral("n"), QStringLiteral("100000")},
         {QStringLiteral("runs"), QStringLiteral("Timed runs per action (5)."), QStringLiteral("n"),
          QStringLiteral("5")},
         {QStringLiteral("only"), QStringLiteral("Run only this action."), QStringLiteral("name")},
         {QStringLiteral("keep"), QStringLiteral("Keep the archive's folder afterwards.")}});
    p.process(app);
    // Records and runs are raised to at least 1, so a zero or non-numeric value still gives a
    // one-record archive and one run.
    return Drive(std::max<qint64>(1, p.value(QStringLiteral("records")).toLongLong()),
                 std::max(1, p.value(QStringLiteral("runs")).toInt()),
                 p.value(QStringLiteral("only")), p.isSet(QStringLiteral("keep")));
}
