/*
 * Checks how the database editor opens its secondary windows. Each test first arms WhenModal with
 * a callback that records what the modal window holds and then closes it through Close. Only after
 * that does it click the editor button, and it asserts once the click has returned. The first test
 * walks every button on a new, unsaved record. The second checks the attachment labels handed to
 * the attachments window. The third compares the help text with the paragraphs below, joined by CR
 * LF pairs.
 */
#include "tests/archive/frmdatabase_fixture.h"

#include "app/frmguida.h"
#include "app/helptexts.h"
#include "archive/frmallegacartella.h"

#include <QPointer>

using namespace qvtest;

namespace {

// The editor's help, paragraph by paragraph.
const char* const kHelpParagraphs[] = {
    "Premendo il pulsante Database nella schermata di partenza del software, si entrerà "
    "nell'ambiente di lavoro in cui gestire le schede.",
    "Ciascuna scheda del database mostra i venti campi di testo definiti nell'ambiente "
    "Impostazioni. Inoltre, in fondo alla schermata sono presenti ulteriori campi per "
    "registrare il codice identificativo della scheda, la data di registrazione ed eventuali "
    "annotazioni. Il campo Codice è molto importante ai fini della creazione dei riepiloghi, "
    "dal momento che serve ad associare la scheda ad una determinata categoria. Questo "
    "significa che l'utente deve inserire il medesimo valore in tale campo all'interno di "
    "ciascuna scheda che si vuole far confluire nello stesso riepilogo. Se non serve annotare "
    "la data di registrazione della scheda, si potrebbe utilizzare il campo Data per indicare "
    "una qualsiasi altra data importante per quel record.",
    "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i "
    "campi di testo che interessano e premere il pulsante Salva. Per modificare una scheda "
    "esistente, bisogna visualizzarla nella schermata di lavoro usando le frecce di "
    "scorrimento dei record o la funzione di ricerca, apportare le modifiche desiderate e "
    "premere Salva.",
    "Dopo aver archiviato le schede, il software consente di effettuare ricerche avanzate nel "
    "database funzionanti anche con chiave parziale, ossia indicando come filtro una o più "
    "parole consecutive contenute nei primi dieci campi di testo del database. Per ogni "
    "ricerca si può utilizzare uno o più campi contemporaneamente.",
    "A ciascuna scheda è possibile allegare file di qualsiasi genere che potrebbero essere la "
    "versione digitale di documenti cartacei oppure file grafici o multimediali correlati al "
    "documento medesimo, la copertina o il testo di un libro se si crea un archivio per la "
    "propria biblioteca, la locandina o il file video di un film se si vuole gestire una "
    "raccolta di DVD, la foto di una persona o del suo documento di identità se si realizza "
    "una rubrica dei contatti, e così via.",
    "Se si ha la necessità di inserire in archivio documenti simili, dopo aver salvato la "
    "prima scheda è possibile duplicare i dati creando un nuovo record. A questo punto "
    "bisognerà soltanto effettuare le modifiche o integrazioni desiderate e salvare la nuova "
    "scheda.",
    "Mettendo il segno di spunta sulla casella Segnala, la scheda sarà inclusa "
    "automaticamente nell'elenco dei record segnalati. Tale funzione permette, ad esempio, di "
    "tenere traccia dei pagamenti in sospeso, dei lavori da ultimare, delle persone da "
    "contattare, eccetera. Per visualizzare la lista di tali record basta fare clic sul "
    "pulsante Segnalati.",
    "E' possibile esportare l'intero archivio in un foglio di Microsoft Excel per poter "
    "condividere i dati con chi non possiede lo stesso programma. L'esportazione è possibile "
    "anche se non si dispone di Excel della Microsoft ma, ad esempio, di Open Office, Libre o "
    "qualsiasi software in grado di gestire file in formato .XLS. Le singole schede del "
    "database possono, invece, essere visualizzate in anteprima o stampate su carta.",
    "I dati presenti nelle schede sono salvati all'interno di un unico file collocato nella "
    "cartella di installazione del software. Per effettuare il backup dei dati sarà quindi "
    "sufficiente copiare la cartella di Quorvane su una chiavetta USB o su un qualsiasi altro "
    "supporto.",
};

// An empty subclass, so these tests run on EditorTest's setup under their own suite name.
class OpenedWindows : public EditorTest {};

TEST_F(OpenedWindows, EachButtonOpensItsWindowForOneUseAndOnlyThreeCarryTheTag) {
    // button is a pointer-to-member into the generated Ui class, so the loop can click each button
    // through ui().*c.button. window is the expected class name. tagged tells whether the window's
    // lblMemory must read "database".
    struct Case {
        QPushButton* Ui::TfrmDatabase::*button;
        const char* window;
        bool tagged;
    } cases[] = {
        {&Ui::TfrmDatabase::cmdTrova, "TfrmTrovaDatabase", true},
        {&Ui::TfrmDatabase::cmdFile, "TfrmAllegaCartella", true},
        {&Ui::TfrmDatabase::cmdSegnalati, "TfrmSegnalati", false},
        {&Ui::TfrmDatabase::cmdStampa, "TfrmStampaDatabase", false},
        {&Ui::TfrmDatabase::cmdAnteprima, "TfrmAnteprimaPrev", false},
        {&Ui::TfrmDatabase::cmdEsporta, "TfrmExpDatabase", false},
        {&Ui::TfrmDatabase::cmdGuida, "TfrmGuida", false},
    };
    // Every pass is independent, because each window is closed inside the callback before the
    // click returns.
    for (const Case& c : cases) {
        // Also on a new, unsaved record.
        ui().cmdNuovo->click();
        // The typed text is never saved, so the later checks prove that the window opens with
        // pending edits and leaves them untouched.
        ui().txtCampo01->setText("non salvato");
        QString opened, tag;
        QWidget* owner = nullptr;
        // A QPointer turns null when its widget is destroyed, so isNull() after the click shows
        // the window was deleted on close, not just hidden.
        QPointer<QWidget> window;
        // Arming must come before the click, because the modal window blocks inside click() until
        // the callback closes it.
        WhenModal([&](QWidget* w) {
            opened = QString::fromLatin1(w->metaObject()->className());
            owner = w->parentWidget();
            window = w;
            // A window without lblMemory leaves tag empty, which counts as untagged.
            if (auto* memory = w->findChild<QLabel*>("lblMemory"))
                tag = memory->text();
            // The cast relies on every window in the table deriving from qv::TForm.
            static_cast<qv::TForm*>(w)->Close();
        });
        (ui().*c.button)->click();
        EXPECT_EQ(opened, QString::fromLatin1(c.window));
        EXPECT_EQ(owner, frmDatabase) << c.window;
        EXPECT_TRUE(window.isNull()) << c.window << " is freed when it closes";
        // Only the exact text "database" counts, so for example TfrmTrovaDatabase must carry it
        // and TfrmSegnalati must not.
        EXPECT_EQ(tag == QLatin1String("database"), c.tagged) << c.window;
        // Nothing happens in the editor once the window has closed.
        EXPECT_EQ(ui().txtCampo01->text(), QStringLiteral("non salvato")) << c.window;
        // The position label stays empty after the window closes, so the editor has not moved to a
        // stored record.
        EXPECT_EQ(ui().lblPosizione->text(), QString()) << c.window;
        EXPECT_TRUE(frmDatabase->isVisible());
    }
    // The instances made at start are never the ones shown.
    EXPECT_FALSE(frmGuida->isVisible());
    EXPECT_FALSE(frmAllegaCartella->isVisible());
}

TEST_F(OpenedWindows, TheAttachmentsWindowGetsTheAttachmentsTrimmed) {
    struct Case {
        const char* name;
        // The six strings are given in the same order as the labels array built in the loop.
        QStringList labels; // File01, Desc01, File02, Desc02, File03, Desc03
    } cases[] = {
        {"record with attachments",
         {" /a/uno.pdf ", "\tprimo", "/a/due.pdf", "secondo  ", "", "solo descrizione"}},
        {"new record", {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        QLabel* labels[] = {ui().lblFile01, ui().lblDesc01, ui().lblFile02,
                            ui().lblDesc02, ui().lblFile03, ui().lblDesc03};
        // Each case must supply six strings, or c.labels[i] runs past the list.
        for (int i = 0; i < 6; ++i)
            labels[i]->setText(c.labels[i]);
        QStringList boxes;
        WhenModal([&](QWidget* w) {
            // The cast reaches the window's ui member; the first test has already shown that
            // cmdFile opens a TfrmAllegaCartella.
            auto* a = static_cast<TfrmAllegaCartella*>(w);
            boxes = QStringList{a->ui.txtFile01->text(), a->ui.txtDesc01->text(),
                                a->ui.txtFile02->text(), a->ui.txtDesc02->text(),
                                a->ui.txtFile03->text(), a->ui.txtDesc03->text()};
            a->Close();
        });
        ui().cmdFile->click();
        // The expected boxes are the labels trimmed one by one: " /a/uno.pdf " becomes
        // "/a/uno.pdf" and "\tprimo" becomes "primo". The empty third file stays empty while its
        // description still passes through.
        QStringList expected;
        for (const QString& l : c.labels)
            expected << l.trimmed();
        // Joining with '|' and comparing std::strings prints all six values as one readable row
        // when the test fails.
        EXPECT_EQ(boxes.join('|').toStdString(), expected.join('|').toStdString()) << c.name;
    }
}

TEST_F(OpenedWindows, TheHelpWindowShowsTheEditorsOwnText) {
    QStringList paragraphs;
    for (const char* p : kHelpParagraphs)
        paragraphs << QString::fromUtf8(p);
    // Checking the count first means a dropped table entry fails here rather than as a long text
    // diff.
    ASSERT_EQ(paragraphs.size(), 9);
    // The paragraphs are separated by a blank line in CR LF form, so "A" and "B" become
    // "A\r\n\r\nB".
    const QString expected = paragraphs.join(QStringLiteral("\r\n\r\n"));

    QString title, text;
    WhenModal([&](QWidget* w) {
        auto* g = static_cast<TfrmGuida*>(w);
        title = g->ui.lblTitolo->text();
        text = g->ui.txtGuida->toPlainText();
        g->Close();
    });
    ui().cmdGuida->click();
    EXPECT_EQ(title, QStringLiteral("Gestione Database."));
    // The text handed over is exact; the memo keeps each CR LF as one line break.
    EXPECT_EQ(qv::HelpDatabase().Text().toStdString(), expected.toStdString());
    EXPECT_EQ(qv::HelpDatabase().title, QStringLiteral("Gestione Database."));
    // The box shows each CR LF as a plain LF, so "A\r\n\r\nB" is expected as "A\n\nB". The copy is
    // needed because replace changes its string in place and expected is const.
    EXPECT_EQ(text.toStdString(), QString(expected).replace("\r\n", "\n").toStdString());
}

} // namespace
