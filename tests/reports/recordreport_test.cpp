/*
 * Tests the two one-use windows opened over the record editor, one printing and one previewing the
 * record it shows, as well as the record templates and LongTimeText. Each window runs modally, so
 * WhenModalIs schedules the button press from the event loop before ShowModal blocks. PutOnEditor
 * writes the editor's fields, OpenAndPress drives a window until it closes, and the fake output
 * member captures the prepared sheets, which tests then read row by row through Rows. A fixed
 * clock makes the footer's date and time predictable. Two tests switch to the real preview and
 * print dialog instead of the fake.
 */
#include "archive/frmdatabase.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/gui/reportpreview.h"
#include "reports/frmanteprimaprev.h"
#include "reports/frmstampadatabase.h"
#include "reports/recordreport.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;

namespace {

constexpr double kMm = kUnitsPerMm;
// Fixed moment returned by the clock in every RecordWindows test, so footers can be compared as
// text.
const QDateTime kNow(QDate(2024, 3, 5), QTime(16, 45, 30));

// Runs action on the next modal window that is a T, skipping the windows already modal.
template <class T> void WhenModalIs(std::function<void(T*)> action) {
    // The timer polls every 10 ms because the action must run once the window's own modal loop is
    // active. It lives on the heap and is released with deleteLater from its own slot.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        // Any other active modal widget, or none, is ignored until a T appears. The timer stops
        // before the action, so the action runs once even if it opens further modal windows.
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(w);
        }
    });
    timer->start();
}

// The texts of the rows of a prepared record sheet.
struct Row {
    QString title, value;
};
std::vector<Row> Rows(const PreparedPage& p) {
    std::vector<Row> rows;
    for (int n = 1; n <= 24; ++n) {
        // Object names use two-digit ids, so 1 becomes "titCampo01".
        const QString id = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const ReportObject* t = p.Find("titCampo" + id);
        const ReportObject* v = p.Find("txtCampo" + id);
        rows.push_back({t ? t->Text() : "<none>", v ? v->Text() : "<none>"});
    }
    return rows;
}

// Builds on FormsTest, which supplies frmDatabase and the fake dialogs read through dialogs.shown.
class RecordWindows : public FormsTest {
protected:
    void SetUp() override {
        // The clock is set before the base fixture builds the forms, and it is cleared only after
        // the base fixture tears them down.
        SetClock([] { return kNow; });
        FormsTest::SetUp();
    }
    void TearDown() override {
        FormsTest::TearDown();
        SetClock({});
    }

    // What the editor shows: titles and values for rows 1 to 23, and the flag.
    void PutOnEditor(const QStringList& titles, const QStringList& values, bool flagged) {
        Ui::TfrmDatabase& e = frmDatabase->ui;
        // There are 20 title labels but 23 value edits. Rows 21 to 23 keep the editor's own labels
        // for code, date and note.
        QLabel* t[] = {e.titCampo01, e.titCampo02, e.titCampo03, e.titCampo04, e.titCampo05,
                       e.titCampo06, e.titCampo07, e.titCampo08, e.titCampo09, e.titCampo10,
                       e.titCampo11, e.titCampo12, e.titCampo13, e.titCampo14, e.titCampo15,
                       e.titCampo16, e.titCampo17, e.titCampo18, e.titCampo19, e.titCampo20};
        QLineEdit* v[] = {e.txtCampo01, e.txtCampo02, e.txtCampo03, e.txtCampo04, e.txtCampo05,
                          e.txtCampo06, e.txtCampo07, e.txtCampo08, e.txtCampo09, e.txtCampo10,
                          e.txtCampo11, e.txtCampo12, e.txtCampo13, e.txtCampo14, e.txtCampo15,
                          e.txtCampo16, e.txtCampo17, e.txtCampo18, e.txtCampo19, e.txtCampo20,
                          e.txtCodice,  e.txtData,    e.txtNote};
        // QStringList::value gives an empty string past the end, so shorter lists clear the
        // remaining fields.
        for (int i = 0; i < 20; ++i)
            t[i]->setText(titles.value(i));
        for (int i = 0; i < 23; ++i)
            v[i]->setText(values.value(i));
        e.chkSegnala->setChecked(flagged);
    }

    // Opens a one-use window over the editor as the editor does, presses one of its
    // buttons and returns once the window has closed.
    template <class W> void OpenAndPress(bool stampa) {
        // The window is parented to the editor, as the editor itself does. window keeps the
        // pointer so tests can compare it with the recorded parent.
        auto* w = new W(frmDatabase);
        window = w;
        WhenModalIs<W>([stampa](W* m) { (stampa ? m->ui.btnStampa : m->ui.btnAnnulla)->click(); });
        w->ShowModal();
        // ShowModal returns only when the modal loop ends. The window must then be hidden and no
        // longer running modally before it is deleted.
        closedAfterwards = !w->isVisible() && !w->IsModalRunning();
        delete w;
    }

    // Records every print and preview job with its pages and parent. Its answer and onPreview
    // members let tests steer it.
    FakeReportOutput output;
    QWidget* window = nullptr;
    bool closedAfterwards = false;
};

// Titles are padded with spaces and a tab, so the tests can see that printing trims them.
QStringList Titles() {
    QStringList t;
    for (int i = 1; i <= 20; ++i)
        t << QStringLiteral(" \tTitolo %1: ").arg(i);
    return t;
}

// Twenty field values followed by code, date and note; all but the date are padded for the same
// reason.
QStringList Values() {
    QStringList v;
    for (int i = 1; i <= 20; ++i)
        v << QStringLiteral("  valore %1  ").arg(i);
    v << " COD-7 "
      << "05/03/2024"
      << "\tnota libera ";
    return v;
}

// Printing goes through the fake output with the print window as parent and yields one sheet. Its
// rows show the trimmed texts, and the set flag prints as Sì.
TEST_F(RecordWindows, StampaPrintsTheTrimmedRecordOnScreenAndClosesTheWindow) {
    PutOnEditor(Titles(), Values(), true);
    OpenAndPress<TfrmStampaDatabase>(true);
    EXPECT_TRUE(closedAfterwards);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_TRUE(output.previewed.empty());
    EXPECT_EQ(output.parents.value(0), window);
    ASSERT_EQ(output.printed[0].size(), 1u);
    const PreparedPage& p = output.printed[0][0];

    const std::vector<Row> rows = Rows(p);
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(rows[n - 1].title, QStringLiteral("Titolo %1:").arg(n)) << n;
        EXPECT_EQ(rows[n - 1].value, QStringLiteral("valore %1").arg(n)) << n;
    }
    // Rows 21 to 23 carry the editor's own labels.
    EXPECT_EQ(rows[20].title, frmDatabase->ui.titCodice->text().trimmed());
    EXPECT_EQ(rows[20].value, "COD-7");
    EXPECT_EQ(rows[21].title, frmDatabase->ui.titData->text().trimmed());
    EXPECT_EQ(rows[21].value, "05/03/2024");
    EXPECT_EQ(rows[22].title, frmDatabase->ui.titNote->text().trimmed());
    EXPECT_EQ(rows[22].value, "nota libera");
    EXPECT_EQ(rows[23].title, "Segnalato:");
    EXPECT_EQ(rows[23].value, "Sì");
    EXPECT_EQ(p.Find("txtTitolo")->Text(), "SCHEDA INFORMATIVA");
    EXPECT_EQ(p.Find("txtCalce")->Text(),
              "Stampa eseguita in data 05/03/2024 alle ore " + LongTimeText(QTime(16, 45, 30)));
    // The print template's picture keeps its own name, unlike the preview template's imgLogo.
    ASSERT_NE(p.Find("frxPictureView1"), nullptr);
    EXPECT_EQ(p.Find("frxPictureView1")->kind, ReportObject::Kind::Picture);
    // The editor is only read.
    EXPECT_EQ(frmDatabase->ui.txtCampo01->text(), "  valore 1  ");
}

// With no values given, every field is cleared. Rows 1 to 23 still print, with empty values, and
// the unset flag prints as No.
TEST_F(RecordWindows, AnEmptyNewRecordPrintsAllRowsWithEmptyValuesAndNo) {
    PutOnEditor(Titles(), {}, false);
    OpenAndPress<TfrmStampaDatabase>(true);
    ASSERT_EQ(output.printed.size(), 1u);
    const PreparedPage& p = output.printed[0][0];
    const std::vector<Row> rows = Rows(p);
    for (int n = 1; n <= 23; ++n)
        EXPECT_EQ(rows[n - 1].value, "") << n;
    EXPECT_EQ(rows[0].title, "Titolo 1:");
    EXPECT_EQ(rows[23].title, "Segnalato:");
    EXPECT_EQ(rows[23].value, "No");
    EXPECT_TRUE(
        p.Find("txtCalce")->Text().startsWith("Stampa eseguita in data 05/03/2024 alle ore "));
}

// Rows are 10 mm apart, starting 24 mm below the margin: row n sits at 24 + 10(n-1), so row 24
// lies 254 mm down, which is 264 mm from the paper's top edge.
TEST_F(RecordWindows, TheRowsLieAtTheirPlacesOnOneA4PortraitSheet) {
    PutOnEditor(Titles(), Values(), false);
    OpenAndPress<TfrmStampaDatabase>(true);
    ASSERT_EQ(output.printed.size(), 1u);
    ASSERT_EQ(output.printed[0].size(), 1u);
    const PreparedPage& p = output.printed[0][0];
    EXPECT_EQ(p.paperSize, 9);
    EXPECT_EQ(p.paperWidth, 210);
    EXPECT_EQ(p.paperHeight, 297);
    EXPECT_EQ(p.orientation, Orientation::Portrait);
    // Checks that the object exists and compares its box in millimetres. The ASSERT returns only
    // from the lambda, so the later checks still run.
    auto at = [&](const QString& name, double left, double top, double width, double height) {
        const ReportObject* o = p.Find(name);
        ASSERT_NE(o, nullptr) << name.toStdString();
        // Measured from the paper's corner: the 10 mm margins come first.
        EXPECT_NEAR(o->left, (10 + left) * kMm, 1e-3) << name.toStdString();
        EXPECT_NEAR(o->top, (10 + top) * kMm, 1e-3) << name.toStdString();
        EXPECT_NEAR(o->width, width * kMm, 1e-3) << name.toStdString();
        EXPECT_NEAR(o->height, height * kMm, 1e-3) << name.toStdString();
    };
    for (int n = 1; n <= 24; ++n) {
        const QString id = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        at("titCampo" + id, 3, 24 + 10 * (n - 1), 52, 6);
        at("txtCampo" + id, 60, 24 + 10 * (n - 1), 128, 6);
    }
    at("frxPictureView1", 3, 3, 17, 13);
    at("txtTitolo", 23, 3, 165, 9);
    at("linSepara01", 23, 16, 165, 0);
    at("linSepara02", 3, 265, 185, 0);
    at("txtCalce", 3, 269, 185, 6);
    // 24 rows of two objects each, plus the picture, title, two separator lines and footer, make
    // 53.
    EXPECT_EQ(p.objects.size(), 53u);
}

// Loads both template files directly. They must agree on everything checked except the name of the
// picture object.
TEST_F(RecordWindows, BothTemplatesHoldTheSameRecordReportButThePictureName) {
    TReport print = LoadReport(":/reports/frmstampadatabase.report");
    TReport preview = LoadReport(":/reports/frmanteprimaprev.report");
    for (TReport* r : {&print, &preview}) {
        EXPECT_EQ(r->name, "Scheda informativa");
        EXPECT_EQ(r->author, "Brivano Software");
        ASSERT_EQ(r->pages.size(), 2u);
        EXPECT_FALSE(r->pages[0].printable);
        EXPECT_EQ(r->pages[1].name, "Page1");
        EXPECT_TRUE(r->pages[1].bands.empty());
        EXPECT_EQ(r->preview.zoom, 1.0);
        EXPECT_EQ(r->preview.buttons,
                  QStringList({"Print", "Zoom", "FullScreen", "Thumbnails", "Navigator", "Close"}));
        EXPECT_FALSE(r->preview.allowEdit);

        // Only fill, size, colour, alignment and wrapping vary among these memos. All of them
        // share Arial, are not bold and are centred vertically.
        struct Style {
            const char* name;
            quint32 fill;
            double size;
            quint32 colour;
            HAlign h;
            bool wrap;
        } styles[] = {
            {"txtTitolo", 0xFFFF8C00, 21.333, 0xFFFFFFFF, HAlign::Center, true},
            {"titCampo01", 0xFF008080, 12, 0xFFFFFFFF, HAlign::Left, false},
            {"titCampo24", 0xFF008080, 12, 0xFFFFFFFF, HAlign::Left, false},
            {"txtCampo01", 0, 13.333, 0xFF000000, HAlign::Left, false},
            {"txtCampo24", 0, 13.333, 0xFF000000, HAlign::Left, false},
            {"txtCalce", 0xFFFF8C00, 13.333, 0xFFFFFFFF, HAlign::Center, true},
        };
        for (const Style& s : styles) {
            const ReportObject& m = r->Memo(s.name);
            EXPECT_EQ(m.fill, s.fill) << s.name;
            EXPECT_EQ(m.font.family, "Arial") << s.name;
            EXPECT_FALSE(m.font.bold) << s.name;
            EXPECT_NEAR(m.font.size, s.size, 1e-9) << s.name;
            EXPECT_EQ(m.font.color, s.colour) << s.name;
            EXPECT_EQ(m.hAlign, s.h) << s.name;
            EXPECT_EQ(m.vAlign, VAlign::Center) << s.name;
            EXPECT_EQ(m.wordWrap, s.wrap) << s.name;
        }
    }
    ASSERT_NE(print.FindObject("frxPictureView1"), nullptr);
    ASSERT_NE(preview.FindObject("imgLogo"), nullptr);
    EXPECT_EQ(print.FindObject("imgLogo"), nullptr);
    // The print template's picture holds image data that QImage can load.
    EXPECT_FALSE(QImage(print.FindObject("frxPictureView1")->picture).isNull());
    // Apart from that name, the two copies are one template.
    preview.FindObject("imgLogo")->name = "frxPictureView1";
    print.Prepare();
    preview.Prepare();
    ASSERT_EQ(print.PreparedPages()[0].objects.size(), preview.PreparedPages()[0].objects.size());
    for (size_t i = 0; i < print.PreparedPages()[0].objects.size(); ++i) {
        const ReportObject& a = print.PreparedPages()[0].objects[i];
        const ReportObject& b = preview.PreparedPages()[0].objects[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.Text(), b.Text()) << a.name.toStdString();
        EXPECT_EQ(QRectF(a.left, a.top, a.width, a.height),
                  QRectF(b.left, b.top, b.width, b.height));
    }
}

// Annulla closes either window, and neither window prints nor previews.
TEST_F(RecordWindows, AnnullaClosesEitherWindowWithoutPrinting) {
    PutOnEditor(Titles(), Values(), true);
    OpenAndPress<TfrmStampaDatabase>(false);
    EXPECT_TRUE(closedAfterwards);
    OpenAndPress<TfrmAnteprimaPrev>(false);
    EXPECT_TRUE(closedAfterwards);
    EXPECT_TRUE(output.printed.empty());
    EXPECT_TRUE(output.previewed.empty());
}

// When the dialog is declined, the fake still records the job, and the window closes all the same.
TEST_F(RecordWindows, ACancelledPrintDialogStillClosesThePrintWindow) {
    output.answer = false;
    PutOnEditor(Titles(), Values(), false);
    OpenAndPress<TfrmStampaDatabase>(true);
    EXPECT_EQ(output.printed.size(), 1u);
    EXPECT_TRUE(closedAfterwards);
}

// The preview runs while the window is still shown, and only the end of the preview closes the
// window. The previewed sheet carries the same rows, with the picture under the name imgLogo.
TEST_F(RecordWindows, MostraAnteprimaPreviewsTheSameSheetAndClosesWhenThePreviewCloses) {
    PutOnEditor(Titles(), Values(), true);
    bool windowOpenDuringPreview = false;
    // onPreview runs at preview time, so it sees whether the window is still visible.
    output.onPreview = [&] { windowOpenDuringPreview = window && window->isVisible(); };
    OpenAndPress<TfrmAnteprimaPrev>(true);
    EXPECT_TRUE(windowOpenDuringPreview);
    EXPECT_TRUE(closedAfterwards);
    EXPECT_TRUE(output.printed.empty());
    ASSERT_EQ(output.previewed.size(), 1u);
    ASSERT_EQ(output.previewed[0].size(), 1u);
    const PreparedPage& p = output.previewed[0][0];
    const std::vector<Row> rows = Rows(p);
    EXPECT_EQ(rows[0].title, "Titolo 1:");
    EXPECT_EQ(rows[0].value, "valore 1");
    EXPECT_EQ(rows[23].value, "Sì");
    EXPECT_EQ(p.Find("txtTitolo")->Text(), "SCHEDA INFORMATIVA");
    ASSERT_NE(p.Find("imgLogo"), nullptr);
    EXPECT_EQ(p.Find("imgLogo")->kind, ReportObject::Kind::Picture);
}

// The same window object is shown twice. The second run must show only the new data, with no value
// or flag left over from the first.
TEST_F(RecordWindows, EachRunFillsTheReportAnew) {
    auto* w = new TfrmStampaDatabase(frmDatabase);
    PutOnEditor(Titles(), Values(), true);
    WhenModalIs<TfrmStampaDatabase>([](TfrmStampaDatabase* m) { m->ui.btnStampa->click(); });
    w->ShowModal();
    PutOnEditor(Titles(), {"altro"}, false);
    WhenModalIs<TfrmStampaDatabase>([](TfrmStampaDatabase* m) { m->ui.btnStampa->click(); });
    w->ShowModal();
    delete w;
    ASSERT_EQ(output.printed.size(), 2u);
    const std::vector<Row> second = Rows(output.printed[1][0]);
    EXPECT_EQ(second[0].value, "altro");
    EXPECT_EQ(second[1].value, "");
    EXPECT_EQ(second[20].value, "");
    EXPECT_EQ(second[23].value, "No");
}

// Removing txtCalce from the window's own template copy before it is shown makes filling fail. A
// plain message naming the object appears, nothing prints, and the window stays open until
// Annulla.
TEST_F(RecordWindows, ATemplateWithoutAnObjectReportsItAndPrintsNothing) {
    PutOnEditor(Titles(), Values(), false);
    auto* w = new TfrmStampaDatabase(frmDatabase);
    auto& objects = w->repScheda.Page("Page1").objects;
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const ReportObject& o) { return o.name == "txtCalce"; }),
                  objects.end());
    bool openAfterError = false;
    // Visibility is read right after the click, while still inside the modal loop.
    WhenModalIs<TfrmStampaDatabase>([&](TfrmStampaDatabase* m) {
        m->ui.btnStampa->click();
        openAfterError = m->isVisible();
        m->ui.btnAnnulla->click();
    });
    w->ShowModal();
    delete w;
    EXPECT_TRUE(openAfterError);
    EXPECT_TRUE(output.printed.empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, MsgKind::Plain);
    EXPECT_TRUE(dialogs.shown[0].text.contains("txtCalce"));
}

// With the backend set to null, the real preview dialog opens. The handler records which named
// buttons are visible and the page count, then closes the dialog with its Close button.
TEST_F(RecordWindows, TheRealPreviewShowsItsButtonsAndClosingItClosesThePreviewWindow) {
    SetReportOutputBackend(nullptr);
    PutOnEditor(Titles(), Values(), false);
    QStringList shown;
    int pages = 0;
    WhenModalIs<ReportPreview>([&](ReportPreview* preview) {
        for (const char* name : {"Print", "Zoom", "FullScreen", "Thumbnails", "Navigator", "Close"})
            if (QWidget* b = preview->findChild<QWidget*>(name); b && b->isVisibleTo(preview))
                shown << name;
        if (auto* view = preview->findChild<QPrintPreviewWidget*>())
            pages = view->pageCount();
        preview->findChild<QToolButton*>("Close")->click();
    });
    auto* w = new TfrmAnteprimaPrev(frmDatabase);
    // This handler presses Mostra anteprima; the preview handler above keeps polling until the
    // preview dialog opened by that press comes up.
    WhenModalIs<TfrmAnteprimaPrev>([](TfrmAnteprimaPrev* m) { m->ui.btnStampa->click(); });
    w->ShowModal();
    EXPECT_FALSE(w->isVisible());
    delete w;
    EXPECT_EQ(shown,
              QStringList({"Print", "Zoom", "FullScreen", "Thumbnails", "Navigator", "Close"}));
    EXPECT_EQ(pages, 1);
}

// The real print dialog is rejected. No message is shown, and the window still closes.
TEST_F(RecordWindows, TheRealPrintDialogCancelledPrintsNothingAndClosesThePrintWindow) {
    SetReportOutputBackend(nullptr);
    PutOnEditor(Titles(), Values(), false);
    bool dialogShown = false;
    WhenModalIs<QPrintDialog>([&](QPrintDialog* d) {
        dialogShown = true;
        d->reject();
    });
    auto* w = new TfrmStampaDatabase(frmDatabase);
    WhenModalIs<TfrmStampaDatabase>([](TfrmStampaDatabase* m) { m->ui.btnStampa->click(); });
    w->ShowModal();
    EXPECT_FALSE(w->isVisible());
    delete w;
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Checks the window titles, sizes and texts of both windows, and that each picture label's pixmap
// fills its label exactly.
TEST_F(RecordWindows, TheWindowsShowTheirTexts) {
    TfrmStampaDatabase print(frmDatabase);
    TfrmAnteprimaPrev preview(frmDatabase);
    EXPECT_EQ(print.windowTitle(), "Stampa scheda");
    EXPECT_EQ(preview.windowTitle(), "Anteprima di stampa");
    EXPECT_EQ(print.size(), QSize(364, 287));
    EXPECT_EQ(preview.size(), QSize(364, 287));
    const QStringList printTexts = {print.ui.lblTitolo->text(),  print.ui.lblInfo01->text(),
                                    print.ui.lblInfo02->text(),  print.ui.lblInfo03->text(),
                                    print.ui.Label1->text(),     print.ui.Label2->text(),
                                    print.ui.Label3->text(),     print.ui.Label4->text(),
                                    print.ui.btnAnnulla->text(), print.ui.btnStampa->text()};
    EXPECT_EQ(printTexts,
              QStringList({"Stampa scheda", "Questa operazione provvederà a",
                           "stampare su carta il documento con",
                           "i dati immessi nei campi di testo.", "Premere il pulsante Stampa per",
                           "dare avvio alla stampa su carta", "oppure premere Annulla per",
                           "annullare l'operazione.", "Annulla", "Stampa"}));
    const QStringList previewTexts = {preview.ui.lblTitolo->text(),  preview.ui.lblInfo01->text(),
                                      preview.ui.lblInfo02->text(),  preview.ui.lblInfo03->text(),
                                      preview.ui.lblInfo04->text(),  preview.ui.lblInfo05->text(),
                                      preview.ui.lblInfo06->text(),  preview.ui.lblInfo07->text(),
                                      preview.ui.btnAnnulla->text(), preview.ui.btnStampa->text()};
    EXPECT_EQ(previewTexts,
              QStringList({"Anteprima di stampa", "Questa operazione consente di",
                           "visualizzare in anteprima i dati che", "appariranno in stampa.",
                           "Fare clic su Mostra anteprima", "per visualizzare il documento",
                           "sullo schermo prima di eseguire", "la stampa su carta.", "Annulla",
                           "Mostra anteprima"}));
    for (QLabel* picture :
         {print.ui.imgLogo01, print.ui.icoFaldoni, preview.ui.imgLogo01, preview.ui.imgLogo02})
        EXPECT_EQ(picture->pixmap().size(), picture->size()) << picture->objectName().toStdString();
}

// LongTimeText follows the given locale's long time format with the zone dropped: Italian and
// German use 24 hours, and US English uses 12 hours with PM.
TEST(LongTime, TheLocalesLongTimeFormatWithoutTheTimeZone) {
    const QTime t(14, 5, 9);
    EXPECT_EQ(LongTimeText(t, QLocale(QLocale::Italian, QLocale::Italy)), "14:05:09");
    EXPECT_EQ(LongTimeText(t, QLocale(QLocale::German, QLocale::Germany)), "14:05:09");
    EXPECT_EQ(LongTimeText(t, QLocale(QLocale::English, QLocale::UnitedStates)), "2:05:09 PM");
}

} // namespace
