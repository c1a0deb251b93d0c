/*
 * Exercises the start window. Each Show rereads Archivio.ini for the archive name and subtitle,
 * writes the settings back, and loads Logo.bmp fitted into a 912 by 409 box, falling back to the
 * built-in picture when the file is missing or not a picture. A settings file that cannot be read
 * produces one plain message and skips the rest of that showing. Further tests check the help
 * text, the symbols that open fresh modal windows owned by the start window, and the symbol that
 * opens an address. The fixture's folder, dialogs, opener and modal hooks record what the window
 * reads, writes, reports and opens.
 */
#include "app/frmavvio.h"
#include "app/frmguida.h"
#include "app/frminfo.h"
#include "app/frmpassword.h"
#include "app/frmsplash.h"
#include "app/helptexts.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <tuple>

using namespace qvtest;

namespace {

class StartWindow : public FormsTest {
protected:
    // Skips login by swapping the password window for the start window; showing the start window
    // is what makes it read its settings and logo.
    void ShowStart() {
        frmAvvio->Show();
        frmPassword->Hide();
    }
    // The picture currently displayed, converted to an image so tests can compare its size and
    // pixels.
    QImage Shown() const { return frmAvvio->ui.imgLogo->pixmap().toImage(); }
    // imgTemp holds the built-in picture and stays hidden; it is the reference that a missing or
    // bad logo falls back to.
    QImage BuiltIn() const { return frmAvvio->ui.imgTemp->pixmap().toImage(); }
    // A plain-coloured picture of the given size in the given format.
    static QByteArray Picture(int w, int h, Qt::GlobalColor colour, const char* format = "BMP") {
        // RGB32 filled with one colour keeps every pixel exactly that colour, so a centre pixel
        // stays exact after scaling.
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, format);
        return bytes;
    }
};

TEST_F(StartWindow, FirstStartShowsEmptyTextsAndTheBuiltInPicture) {
    ShowStart();
    EXPECT_EQ(frmAvvio->ui.titNomeArchivio->text(), QString());
    EXPECT_EQ(frmAvvio->ui.titSottotitolo->text(), QString());
    // 912 by 409 is also the box that every logo is fitted into in the logo test.
    EXPECT_EQ(BuiltIn().size(), QSize(912, 409));
    EXPECT_EQ(Shown(), BuiltIn());
    // Only imgLogo is ever displayed; the label holding the built-in picture remains hidden.
    EXPECT_FALSE(frmAvvio->ui.imgTemp->isVisible());
    // Showing the window writes the settings back: a missing file becomes a bare mark.
    EXPECT_EQ(folder.read("Archivio.ini"), QByteArray("\xEF\xBB\xBF"));
    // A missing settings file is not reported with any message.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StartWindow, NameAndSubtitleAreReadAtEveryShowing) {
    // Section and key names match regardless of case, blanks around names and values are trimmed,
    // ';' lines are ignored, a missing key gives an empty text, a missing section leaves both
    // texts empty, and accented text survives the read.
    struct Case {
        const char* name;
        QByteArray ini;
        QString title, subtitle;
    } cases[] = {
        {"both",
         "[Database]\nNome Archivio=La mia biblioteca\nSottotitolo Archivio=Libri e riviste\n",
         QStringLiteral("La mia biblioteca"), QStringLiteral("Libri e riviste")},
        {"empty subtitle",
         "[Database]\nNome Archivio=Ricette\nSottotitolo Archivio=\n",
         QStringLiteral("Ricette"),
         {}},
        {"other case, blanks, no subtitle key",
         "; nota\n[database]\n nome archivio = Città e paesi \n",
         QStringLiteral("Città e paesi"),
         {}},
        {"no section", "[Nome Campi]\nCampo 01=Titolo\n", {}, {}},
    };
    ShowStart();
    for (const Case& c : cases) {
        // Hiding, rewriting the file and showing again proves the texts are reread at every
        // showing, not only the first.
        frmAvvio->Hide();
        folder.write("Archivio.ini", c.ini);
        frmAvvio->Show();
        EXPECT_EQ(frmAvvio->ui.titNomeArchivio->text(), c.title) << c.name;
        EXPECT_EQ(frmAvvio->ui.titSottotitolo->text(), c.subtitle) << c.name;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StartWindow, LogoIsFittedOrGivesWayToTheBuiltInPicture) {
    // Fitted sizes follow a proportional scale into 912 by 409 that also enlarges: 100 by 50
    // scales by 409/50 to 818 by 409; 50 by 200 gives 50 × 409 / 200 = 102.25, shown as 102; 456
    // by 100 is bounded by width and doubles to 912 by 200.
    struct Case {
        const char* name;
        QByteArray logo; // empty: no Logo.bmp
        QSize fitted;    // empty: the built-in picture
        QColor colour;
    } cases[] = {
        {"wide bitmap", Picture(100, 50, Qt::red), QSize(818, 409), Qt::red},
        {"tall bitmap", Picture(50, 200, Qt::green), QSize(102, 409), Qt::green},
        {"small bitmap is enlarged", Picture(456, 100, Qt::blue), QSize(912, 200), Qt::blue},
        {"a PNG under the bitmap's name", Picture(20, 10, Qt::red, "PNG"), QSize(818, 409),
         Qt::red},
        {"not a picture", QByteArray("BM this is only text"), {}, {}},
        {"empty file", QByteArray(""), {}, {}},
        {"missing", QByteArray(), {}, {}},
    };
    ShowStart();
    for (const Case& c : cases) {
        frmAvvio->Hide();
        // Removing the logo first keeps a previous case's file from being shown again.
        QFile::remove(folder.path("Logo.bmp"));
        // A null array means no file, while QByteArray("") writes an empty file; both must end on
        // the built-in picture, as must a PNG-less text file, whereas a PNG under the .bmp name
        // loads because content decides.
        if (!c.logo.isNull())
            folder.write("Logo.bmp", c.logo);
        frmAvvio->Show();
        const QImage shown = Shown();
        // A default QSize is invalid and counts as empty, which marks the cases expected to fall
        // back.
        if (c.fitted.isEmpty()) {
            // The whole image is compared, so the fallback must be the built-in picture unchanged.
            EXPECT_EQ(shown, BuiltIn()) << c.name;
        } else {
            EXPECT_EQ(shown.size(), c.fitted) << c.name;
            // The centre pixel proves the logo's own content was drawn, not merely a picture of
            // the right size.
            EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), c.colour) << c.name;
        }
    }
    EXPECT_TRUE(dialogs.shown.empty()); // a bad picture is never reported
}

TEST_F(StartWindow, UnreadableSettingsAreReportedAndTheRestIsSkipped) {
    folder.write("Archivio.ini", "[Database]\nNome Archivio=Primo\nSottotitolo Archivio=Sotto\n");
    folder.write("Logo.bmp", Picture(100, 50, Qt::red));
    ShowStart();
    // The fitted red logo from the first showing is the baseline for checking that no reload
    // happens.
    const QImage before = Shown();
    frmAvvio->Hide();

    // A folder in the settings file's place cannot be read as a file.
    QFile::remove(folder.path("Archivio.ini"));
    ASSERT_TRUE(QDir().mkdir(folder.path("Archivio.ini")));
    // With the logo removed too, any reload would switch to the built-in picture, so an unchanged
    // picture shows the load was skipped.
    QFile::remove(folder.path("Logo.bmp"));
    frmAvvio->Show();

    // Exactly one plain message reports the failure; its wording is only required to be non-empty.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, qv::MsgKind::Plain);
    EXPECT_FALSE(dialogs.shown[0].text.isEmpty());
    // The texts from the previous showing remain, since the failed read changes neither label.
    EXPECT_EQ(frmAvvio->ui.titNomeArchivio->text(), QStringLiteral("Primo"));
    EXPECT_EQ(frmAvvio->ui.titSottotitolo->text(), QStringLiteral("Sotto"));
    EXPECT_EQ(Shown(), before); // the picture was not reloaded
    // The failure neither closes nor replaces the start window.
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
}

// The overview that the start window's help shows, paragraph by paragraph.
const QStringList kOverview = {
    // 1
    QStringLiteral("Quorvane è un software che consente, in pochi secondi, di crearsi un database "
                   "personalizzato con campi di testo di propria scelta. L'applicazione dispone, "
                   "inoltre, di avanzate funzioni di ricerca che consentono di ottenere i "
                   "riepiloghi delle schede in archivio per intervallo di tempo o in base ad altri "
                   "criteri."),
    // 2
    QStringLiteral("Nel programma è presente un semplice ambiente che permette di impostare i "
                   "titoli dei campi di testo che costituiranno il proprio database. E' inoltre "
                   "possibile personalizzare la schermata di avvio del software indicando il nome "
                   "e il sottotitolo dell'archivio nonché caricando un'immagine di propria scelta. "
                   "Al termine della personalizzazione si disporrà, quindi, di un vero e proprio "
                   "database creato su misura relativamente ai dati da gestire e all'estetica."),
    // 3
    QStringLiteral("Facendo clic sulla scritta Impostazioni presente nella finestra di partenza "
                   "del software si accede a un ambiente che consente sia di personalizzare la "
                   "schermata di avvio sia di specificare il nome del database da creare e di "
                   "indicare quali dovranno essere i titoli che appariranno in cima alle caselle "
                   "che compongono le schede dell'archivio."),
    // 4
    QStringLiteral("Si tenga presente che la casella relativa al titolo del primo campo di testo è "
                   "a compilazione obbligatoria e che la lunghezza massima di ciascun titolo è "
                   "quella visibile nell’etichetta sopra la relativa casella. I primi dieci campi "
                   "di testo sono particolarmente importanti in quanto potranno essere usati come "
                   "filtri di ricerca per trovare le schede in archivio."),
    // 5
    QStringLiteral("Una volta indicati i titoli dei campi e il nome dell'archivio, è sufficiente "
                   "fare clic sul pulsante Applica e chiudi per salvare le impostazioni. Il "
                   "pulsante Annulla permette di uscire dalla finestra delle impostazioni senza "
                   "salvare le modifiche effettuate."),
    // 6
    QStringLiteral("A questo punto il database è pronto per l'uso. Premendo il pulsante Database "
                   "nella schermata di partenza del software, si entrerà nell'ambiente di lavoro "
                   "in cui gestire le schede."),
    // 7
    QStringLiteral("Ciascuna scheda del database mostra i venti campi di testo definiti "
                   "nell'ambiente Impostazioni. Inoltre, in fondo alla schermata sono presenti "
                   "ulteriori campi per registrare il codice identificativo della scheda, la data "
                   "di registrazione ed eventuali annotazioni. Il campo Codice è molto importante "
                   "ai fini della creazione dei riepiloghi, dal momento che serve ad associare la "
                   "scheda ad una determinata categoria. Questo significa che l'utente deve "
                   "inserire il medesimo valore in tale campo all'interno di ciascuna scheda che "
                   "si vuole far confluire nello stesso riepilogo. Se non serve annotare la data "
                   "di registrazione della scheda, si potrebbe utilizzare il campo Data per "
                   "indicare una qualsiasi altra data importante per quel record."),
    // 8
    QStringLiteral("Dopo aver archiviato le schede, il software consente di effettuare ricerche "
                   "avanzate nel database funzionanti anche con chiave parziale, ossia indicando "
                   "come filtro una o più parole consecutive contenute nei primi dieci campi di "
                   "testo del database. Per ogni ricerca si può utilizzare uno o più campi "
                   "contemporaneamente."),
    // 9
    QStringLiteral("A ciascuna scheda è possibile allegare file di qualsiasi genere che potrebbero "
                   "essere la versione digitale di documenti cartacei oppure file grafici o "
                   "multimediali correlati al documento medesimo, la copertina o il testo di un "
                   "libro se si crea un archivio per la propria biblioteca, la locandina o il file "
                   "video di un film se si vuole gestire una raccolta di DVD, la foto di una "
                   "persona o del suo documento di identità se si realizza una rubrica dei "
                   "contatti, e così via."),
    // 10
    QStringLiteral("Se si ha la necessità di inserire in archivio documenti simili, dopo aver "
                   "salvato la prima scheda è possibile duplicare i dati creando un nuovo record. "
                   "A questo punto bisognerà soltanto effettuare le modifiche o integrazioni "
                   "desiderate e salvare la nuova scheda."),
    // 11
    QStringLiteral("Mettendo il segno di spunta sulla casella Segnala, la scheda sarà inclusa "
                   "automaticamente nell'elenco dei record segnalati. Tale funzione permette, ad "
                   "esempio, di tenere traccia dei pagamenti in sospeso, dei lavori da ultimare, "
                   "delle persone da contattare, eccetera. Per visualizzare la lista di tali "
                   "record basta fare clic sul pulsante Segnalati."),
    // 12
    QStringLiteral("E' possibile esportare l'intero archivio in un foglio di Microsoft Excel per "
                   "poter condividere i dati con chi non possiede lo stesso programma. "
                   "L'esportazione è possibile anche se non si dispone di Excel della Microsoft "
                   "ma, ad esempio, di Open Office, Libre Office o qualsiasi software in grado di "
                   "gestire file in formato .XLS. Le singole schede del database possono, invece, "
                   "essere visualizzate in anteprima o stampate su carta."),
    // 13
    QStringLiteral("I dati presenti nelle schede sono salvati all'interno di un unico file "
                   "collocato nella cartella di installazione del software. Per effettuare il "
                   "backup dei dati sarà quindi sufficiente copiare la cartella di Quorvane su una "
                   "chiavetta USB o su un qualsiasi altro supporto."),
    // 14
    QStringLiteral("Se si vuole creare un secondo archivio sullo stesso computer, basta duplicare "
                   "la cartella di installazione di Quorvane e assegnarle un nome significativo. "
                   "Per lanciare velocemente il programma si può creare un collegamento sul "
                   "Desktop al file eseguibile presente in tale cartella. Questa procedura "
                   "permette di creare un numero illimitato di archivi sullo stesso computer."),
    // 15
    QStringLiteral("L'applicazione Ricerca schede per intervallo di tempo permette di visualizzare "
                   "il riepilogo delle schede registrate in un qualsiasi arco temporale "
                   "all'interno di un anno solare."),
    // 16
    QStringLiteral("A tal fine è sufficiente indicare l'anno solare di interesse e il codice "
                   "identificativo delle schede. Quest'ultimo può eventualmente essere omesso se "
                   "si desidera ottenere il riepilogo delle schede a prescindere dal codice ad "
                   "esse abbinato. Bisogna quindi specificare l'intervallo di tempo relativo al "
                   "periodo da riepilogare e, infine, premere il pulsante Visualizza riepilogo."),
    // 17
    QStringLiteral("A questo punto, si ottiene l'elenco di tutte le schede registrate nell'arco di "
                   "tempo selezionato unitamente al totale visualizzato in calce."),
    // 18
    QStringLiteral("Il riepilogo delle schede può essere stampato su carta facendo clic "
                   "sull'apposito pulsante."),
    // 19
    QStringLiteral("L'accesso al software è protetto da una password aggiornabile dall'utente. "
                   "Tale password deve essere costituita da almeno otto caratteri e può essere "
                   "cambiata tutte le volte che si desidera. Per il primo accesso al programma, "
                   "bisogna utilizzare la parola chiave \"ventagliorosso\" (senza virgolette)."),
    // 20
    QStringLiteral("Quorvane è quindi lo strumento ideale per chi vuole costruirsi, a tempo di "
                   "record, un efficace sistema di gestione dati personalizzato senza dover "
                   "imparare complessi linguaggi di programmazione. L'utente resterà piacevolmente "
                   "sorpreso nel constatare come il software richieda tempi di apprendimento "
                   "praticamente nulli."),

};

TEST_F(StartWindow, HelpShowsTheOverview) {
    // The help topic is checked twice: as data returned by qv::HelpAvvio, and as it appears after
    // the help symbol is clicked.
    const qv::HelpTopic topic = qv::HelpAvvio();
    EXPECT_EQ(topic.title, QStringLiteral("Uno sguardo a Quorvane."));
    ASSERT_EQ(topic.paragraphs.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(topic.paragraphs[i], kOverview[i]) << "paragraph " << i + 1;
    // Text() joins the paragraphs with a blank line written as two CR LF pairs.
    EXPECT_EQ(topic.Text(), kOverview.join(QStringLiteral("\r\n\r\n")));

    ShowStart();
    // CatchHelp runs the click and returns the title, the displayed text and the owning window of
    // the help that was shown.
    const auto [title, text, owner] = CatchHelp([] { frmAvvio->ui.imgGuida->click(); });
    // The help window is owned by the start window.
    EXPECT_EQ(owner, frmAvvio);
    EXPECT_EQ(title, QStringLiteral("Uno sguardo a Quorvane."));
    // The text box shows each CR LF as one line break.
    EXPECT_EQ(text, kOverview.join(QStringLiteral("\n\n")));
    // After the help, only the start window is visible.
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
}

TEST_F(StartWindow, SymbolsOpenFreshModalWindowsOwnedByTheStartWindow) {
    ShowStart();
    // Each symbol is clicked twice, showing that every click builds a new window instead of
    // reusing an earlier one.
    for (auto [name, button, windowClass] :
         {std::tuple{"information", frmAvvio->ui.imgInfo, "TfrmInfo"},
          std::tuple{"credits", frmAvvio->ui.imgCopyright, "TfrmSplash"},
          std::tuple{"help", frmAvvio->ui.imgGuida, "TfrmGuida"}}) {
        for (int round = 0; round < 2; ++round) {
            QString opened;
            QWidget* owner = nullptr;
            QWidget* instance = nullptr;
            // WhenModal runs this hook when the modal window is up; it records the window's class,
            // owner and address, then closes it so the click can finish.
            WhenModal([&](QWidget* w) {
                opened = QString::fromLatin1(w->metaObject()->className());
                owner = w->parentWidget();
                instance = w;
                static_cast<qv::TForm*>(w)->Close();
            });
            button->click();
            EXPECT_EQ(opened, QString::fromLatin1(windowClass)) << name;
            EXPECT_EQ(owner, frmAvvio) << name;
            // Never the instance made at start.
            EXPECT_NE(instance, static_cast<QWidget*>(frmInfo)) << name;
            EXPECT_NE(instance, static_cast<QWidget*>(frmSplash)) << name;
            EXPECT_NE(instance, static_cast<QWidget*>(frmGuida)) << name;
            // Closing the modal window leaves only the start window showing.
            EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"}) << name;
        }
    }
    // None of these three symbols opens an address.
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(StartWindow, WebSiteSymbolOpensTheMakersAddressWithoutQuotes) {
    ShowStart();
    frmAvvio->ui.imgSitoWeb->click();
    // Exactly one address is opened, in the form given and with no surrounding quotation marks.
    EXPECT_EQ(opener.opened, QStringList{"https://www.example.com/quorvane"});
    // Opening the address does not end the program.
    EXPECT_EQ(terminated, 0);
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
}

} // namespace
