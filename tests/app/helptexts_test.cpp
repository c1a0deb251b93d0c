/*
 * Pins the five help topics word for word. Each factory's title, paragraph count and joined text
 * are compared with the text written out in the table, and each paragraph is checked for stray
 * breaks and outer blanks. A second test fixes which paragraphs hold the typographic apostrophe
 * and where the plain apostrophe stands after a capital E. A third fixes the order in which
 * AllHelpTopics returns the topics.
 */
#include "app/helptexts.h"

#include <gtest/gtest.h>

namespace {

// The texts as the help window must show them, written out whole: paragraphs separated by
// an empty line (CR LF CR LF), nothing before the first or after the last.
struct Expected {
    // Names the topic in failure output.
    const char* name;
    // Points to the topic's factory; each test iteration calls it afresh and checks the topic it
    // returns by value.
    qv::HelpTopic (*topic)();
    // The expected title, decoded from UTF-8 like the text.
    const char* title;
    // 20, 9, 5, 4 and 3 for the five topics. The text of a topic with n paragraphs holds n - 1
    // BREAKs, so this count and the text must change together.
    int paragraphs;
    // The whole expected Text() result. It is decoded with fromUtf8, so the accented letters and
    // the typographic apostrophe in these literals rely on the source being stored as UTF-8.
    const char* text;
};

// Adjacent string literals concatenate, so BREAK between two quoted pieces splices the CR LF CR LF
// separator into one literal. It is undefined after the table so the name does not reach the rest
// of the file.
#define BREAK "\r\n\r\n"

// The start window's topic repeats paragraphs from the other topics, written out again here. Its
// third to sixth follow the settings menu's first, third, fourth and fifth, and the fourth drops
// the opening sentence of the settings paragraph. Its seventh to thirteenth follow the record
// editor's second and fourth to ninth, and its fifteenth to eighteenth are the summary's four.
// Each copy is compared on its own, and not every copy is word for word the same, so a change to a
// shared paragraph must be made and checked in each topic that carries it.
const Expected kTopics[] = {
    {"start window", qv::HelpAvvio, "Uno sguardo a Quorvane.", 20,
     "Quorvane è un software che consente, in pochi secondi, di crearsi un database "
     "personalizzato con campi di testo di propria scelta. L'applicazione dispone, inoltre, di "
     "avanzate funzioni di ricerca che consentono di ottenere i riepiloghi delle schede in "
     "archivio per intervallo di tempo o in base ad altri criteri." BREAK
     "Nel programma è presente un semplice ambiente che permette di impostare i titoli dei "
     "campi di testo che costituiranno il proprio database. E' inoltre possibile "
     "personalizzare la schermata di avvio del software indicando il nome e il sottotitolo "
     "dell'archivio nonché caricando un'immagine di propria scelta. Al termine della "
     "personalizzazione si disporrà, quindi, di un vero e proprio database creato su misura "
     "relativamente ai dati da gestire e all'estetica." BREAK
     "Facendo clic sulla scritta Impostazioni presente nella finestra di partenza del software "
     "si accede a un ambiente che consente sia di personalizzare la schermata di avvio sia di "
     "specificare il nome del database da creare e di indicare quali dovranno essere i titoli "
     "che appariranno in cima alle caselle che compongono le schede dell'archivio." BREAK
     "Si tenga presente che la casella relativa al titolo del primo campo di testo è a "
     "compilazione obbligatoria e che la lunghezza massima di ciascun titolo è quella visibile "
     "nell’etichetta sopra la relativa casella. I primi dieci campi di testo sono "
     "particolarmente importanti in quanto potranno essere usati come filtri di ricerca per "
     "trovare le schede in archivio." BREAK
     "Una volta indicati i titoli dei campi e il nome dell'archivio, è sufficiente fare clic "
     "sul pulsante Applica e chiudi per salvare le impostazioni. Il pulsante Annulla permette "
     "di uscire dalla finestra delle impostazioni senza salvare le modifiche effettuate." BREAK
     "A questo punto il database è pronto per l'uso. Premendo il pulsante Database nella "
     "schermata di partenza del software, si entrerà nell'ambiente di lavoro in cui gestire le "
     "schede." BREAK
     "Ciascuna scheda del database mostra i venti campi di testo definiti nell'ambiente "
     "Impostazioni. Inoltre, in fondo alla schermata sono presenti ulteriori campi per "
     "registrare il codice identificativo della scheda, la data di registrazione ed eventuali "
     "annotazioni. Il campo Codice è molto importante ai fini della creazione dei riepiloghi, "
     "dal momento che serve ad associare la scheda ad una determinata categoria. Questo "
     "significa che l'utente deve inserire il medesimo valore in tale campo all'interno di "
     "ciascuna scheda che si vuole far confluire nello stesso riepilogo. Se non serve annotare "
     "la data di registrazione della scheda, si potrebbe utilizzare il campo Data per indicare "
     "una qualsiasi altra data importante per quel record." BREAK
     "Dopo aver archiviato le schede, il software consente di effettuare ricerche avanzate nel "
     "database funzionanti anche con chiave parziale, ossia indicando come filtro una o più "
     "parole consecutive contenute nei primi dieci campi di testo del database. Per ogni "
     "ricerca si può utilizzare uno o più campi contemporaneamente." BREAK
     "A ciascuna scheda è possibile allegare file di qualsiasi genere che potrebbero essere la "
     "versione digitale di documenti cartacei oppure file grafici o multimediali correlati al "
     "documento medesimo, la copertina o il testo di un libro se si crea un archivio per la "
     "propria biblioteca, la locandina o il file video di un film se si vuole gestire una "
     "raccolta di DVD, la foto di una persona o del suo documento di identità se si realizza "
     "una rubrica dei contatti, e così via." BREAK
     "Se si ha la necessità di inserire in archivio documenti simili, dopo aver salvato la "
     "prima scheda è possibile duplicare i dati creando un nuovo record. A questo punto "
     "bisognerà soltanto effettuare le modifiche o integrazioni desiderate e salvare la nuova "
     "scheda." BREAK "Mettendo il segno di spunta sulla casella Segnala, la scheda sarà inclusa "
     "automaticamente nell'elenco dei record segnalati. Tale funzione permette, ad esempio, di "
     "tenere traccia dei pagamenti in sospeso, dei lavori da ultimare, delle persone da "
     "contattare, eccetera. Per visualizzare la lista di tali record basta fare clic sul "
     "pulsante Segnalati." BREAK
     "E' possibile esportare l'intero archivio in un foglio di Microsoft Excel per poter "
     "condividere i dati con chi non possiede lo stesso programma. L'esportazione è possibile "
     "anche se non si dispone di Excel della Microsoft ma, ad esempio, di Open Office, Libre "
     "Office o qualsiasi software in grado di gestire file in formato .XLS. Le singole schede "
     "del database possono, invece, essere visualizzate in anteprima o stampate su carta." BREAK
     "I dati presenti nelle schede sono salvati all'interno di un unico file collocato nella "
     "cartella di installazione del software. Per effettuare il backup dei dati sarà quindi "
     "sufficiente copiare la cartella di Quorvane su una chiavetta USB o su un qualsiasi altro "
     "supporto." BREAK
     "Se si vuole creare un secondo archivio sullo stesso computer, basta duplicare la "
     "cartella di installazione di Quorvane e assegnarle un nome significativo. Per lanciare "
     "velocemente il programma si può creare un collegamento sul Desktop al file eseguibile "
     "presente in tale cartella. Questa procedura permette di creare un numero illimitato di "
     "archivi sullo stesso computer." BREAK
     "L'applicazione Ricerca schede per intervallo di tempo permette di visualizzare il "
     "riepilogo delle schede registrate in un qualsiasi arco temporale all'interno di un anno "
     "solare." BREAK
     "A tal fine è sufficiente indicare l'anno solare di interesse e il codice identificativo "
     "delle schede. Quest'ultimo può eventualmente essere omesso se si desidera ottenere il "
     "riepilogo delle schede a prescindere dal codice ad esse abbinato. Bisogna quindi "
     "specificare l'intervallo di tempo relativo al periodo da riepilogare e, infine, premere "
     "il pulsante Visualizza riepilogo." BREAK
     "A questo punto, si ottiene l'elenco di tutte le schede registrate nell'arco di tempo "
     "selezionato unitamente al totale visualizzato in calce." BREAK
     "Il riepilogo delle schede può essere stampato su carta facendo clic sull'apposito "
     "pulsante." BREAK
     "L'accesso al software è protetto da una password aggiornabile dall'utente. Tale password "
     "deve essere costituita da almeno otto caratteri e può essere cambiata tutte le volte che "
     "si desidera. Per il primo accesso al programma, bisogna utilizzare la parola chiave "
     "\"ventagliorosso\" (senza virgolette)." BREAK
     "Quorvane è quindi lo strumento ideale per chi vuole costruirsi, a tempo di record, un "
     "efficace sistema di gestione dati personalizzato senza dover imparare complessi "
     "linguaggi di programmazione. L'utente resterà piacevolmente sorpreso nel constatare come "
     "il software richieda tempi di apprendimento praticamente nulli."},
    {"record editor", qv::HelpDatabase, "Gestione Database.", 9,
     "Premendo il pulsante Database nella schermata di partenza del software, si entrerà "
     "nell'ambiente di lavoro in cui gestire le schede." BREAK
     "Ciascuna scheda del database mostra i venti campi di testo definiti nell'ambiente "
     "Impostazioni. Inoltre, in fondo alla schermata sono presenti ulteriori campi per "
     "registrare il codice identificativo della scheda, la data di registrazione ed eventuali "
     "annotazioni. Il campo Codice è molto importante ai fini della creazione dei riepiloghi, "
     "dal momento che serve ad associare la scheda ad una determinata categoria. Questo "
     "significa che l'utente deve inserire il medesimo valore in tale campo all'interno di "
     "ciascuna scheda che si vuole far confluire nello stesso riepilogo. Se non serve annotare "
     "la data di registrazione della scheda, si potrebbe utilizzare il campo Data per indicare "
     "una qualsiasi altra data importante per quel record." BREAK
     "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i "
     "campi di testo che interessano e premere il pulsante Salva. Per modificare una scheda "
     "esistente, bisogna visualizzarla nella schermata di lavoro usando le frecce di "
     "scorrimento dei record o la funzione di ricerca, apportare le modifiche desiderate e "
     "premere Salva." BREAK
     "Dopo aver archiviato le schede, il software consente di effettuare ricerche avanzate nel "
     "database funzionanti anche con chiave parziale, ossia indicando come filtro una o più "
     "parole consecutive contenute nei primi dieci campi di testo del database. Per ogni "
     "ricerca si può utilizzare uno o più campi contemporaneamente." BREAK
     "A ciascuna scheda è possibile allegare file di qualsiasi genere che potrebbero essere la "
     "versione digitale di documenti cartacei oppure file grafici o multimediali correlati al "
     "documento medesimo, la copertina o il testo di un libro se si crea un archivio per la "
     "propria biblioteca, la locandina o il file video di un film se si vuole gestire una "
     "raccolta di DVD, la foto di una persona o del suo documento di identità se si realizza "
     "una rubrica dei contatti, e così via." BREAK
     "Se si ha la necessità di inserire in archivio documenti simili, dopo aver salvato la "
     "prima scheda è possibile duplicare i dati creando un nuovo record. A questo punto "
     "bisognerà soltanto effettuare le modifiche o integrazioni desiderate e salvare la nuova "
     "scheda." BREAK "Mettendo il segno di spunta sulla casella Segnala, la scheda sarà inclusa "
     "automaticamente nell'elenco dei record segnalati. Tale funzione permette, ad esempio, di "
     "tenere traccia dei pagamenti in sospeso, dei lavori da ultimare, delle persone da "
     "contattare, eccetera. Per visualizzare la lista di tali record basta fare clic sul "
     "pulsante Segnalati." BREAK
     "E' possibile esportare l'intero archivio in un foglio di Microsoft Excel per poter "
     "condividere i dati con chi non possiede lo stesso programma. L'esportazione è possibile "
     "anche se non si dispone di Excel della Microsoft ma, ad esempio, di Open Office, Libre o "
     "qualsiasi software in grado di gestire file in formato .XLS. Le singole schede del "
     "database possono, invece, essere visualizzate in anteprima o stampate su carta." BREAK
     "I dati presenti nelle schede sono salvati all'interno di un unico file collocato nella "
     "cartella di installazione del software. Per effettuare il backup dei dati sarà quindi "
     "sufficiente copiare la cartella di Quorvane su una chiavetta USB o su un qualsiasi altro "
     "supporto."},
    {"settings menu", qv::HelpImpostazioni, "Impostazioni schermata di avvio e campi di testo.", 5,
     "Facendo clic sulla scritta Impostazioni presente nella finestra di partenza del software "
     "si accede a un ambiente che consente sia di personalizzare la schermata di avvio sia di "
     "specificare il nome del database da creare e di indicare quali dovranno essere i titoli "
     "che appariranno in cima alle caselle che compongono le schede dell'archivio." BREAK
     "Nelle impostazioni per la schermata di avvio è possibile inserire un'immagine in formato "
     "Jpeg di propria scelta che andrà a sostituire quella di default. L'immagine di default "
     "può essere cancellata o ripristinata in qualsiasi momento utilizzando appositi pulsanti. "
     "Lo stesso ambiente permette di indicare il nome del database che apparirà sia nella "
     "schermata di avvio sia nella finestra per la gestione dei record. Si può anche "
     "personalizzare il testo del sottotitolo che apparirà in basso in calce all'immagine di "
     "propria scelta." BREAK
     "Come già accennato, l'ambiente per l'impostazione dei campi di testo è quello che "
     "consente di creare i campi che costituiranno il database. Si tenga presente che la "
     "casella relativa al titolo del primo campo di testo è a compilazione obbligatoria e che "
     "la lunghezza massima di ciascun titolo è quella visibile nell’etichetta sopra la "
     "relativa casella. I primi dieci campi di testo sono particolarmente importanti in quanto "
     "potranno essere usati come filtri di ricerca per trovare le schede in archivio." BREAK
     "Una volta indicati i titoli dei campi e il nome dell'archivio, è sufficiente fare clic "
     "sul pulsante Applica e chiudi per salvare le impostazioni. Il pulsante Annulla permette "
     "di uscire dalla finestra delle impostazioni senza salvare le modifiche effettuate." BREAK
     "A questo punto il database è pronto per l'uso. Premendo il pulsante Database nella "
     "schermata di partenza del software, si entrerà nell'ambiente di lavoro in cui gestire le "
     "schede."},
    {"summary", qv::HelpRiepilogo, "Ricerca schede per intervallo di tempo.", 4,
     "L'applicazione Ricerca schede per intervallo di tempo permette di visualizzare il "
     "riepilogo delle schede registrate in un qualsiasi arco temporale all'interno di un anno "
     "solare." BREAK
     "A tal fine è sufficiente indicare l'anno solare di interesse e il codice identificativo "
     "delle schede. Quest'ultimo può eventualmente essere omesso se si desidera ottenere il "
     "riepilogo delle schede a prescindere dal codice ad esse abbinato. Bisogna quindi "
     "specificare l'intervallo di tempo relativo al periodo da riepilogare e, infine, premere "
     "il pulsante Visualizza riepilogo." BREAK
     "A questo punto, si ottiene l'elenco di tutte le schede registrate nell'arco di tempo "
     "selezionato unitamente al totale visualizzato in calce." BREAK
     "Il riepilogo delle schede può essere stampato su carta facendo clic sull'apposito "
     "pulsante."},
    {"export", qv::HelpEsportazione, "Esportazione database in Microsoft Excel.", 3,
     "Il pulsante Esporta archivio consente di esportare tutte le schede del database in un "
     "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in "
     "grado di gestire i file in formato .XLS (ad esempio, Open Office, Libre Office o "
     "Microsoft Office)." BREAK
     "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
     "sull'icona di Excel. Questa operazione crea in tempo reale un file in formato .XLS "
     "contenente le schede in archivio, che potrà essere aperto immediatamente rispondendo "
     "affermativamente al messaggio di domanda che appare." BREAK
     "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un "
     "nome qualsiasi."},
};

#undef BREAK

// Runs through the five entries of kTopics. A topic added to AllHelpTopics without an entry here
// escapes this test, though the order test below lists every title.
TEST(HelpTexts, EachTopicHasItsTitleAndExactText) {
    for (const Expected& e : kTopics) {
        // Text() must reproduce the paragraphs joined by CR LF CR LF; for the start window's 20
        // paragraphs that means 19 separators.
        const qv::HelpTopic t = e.topic();
        EXPECT_EQ(t.title, QString::fromUtf8(e.title)) << e.name;
        EXPECT_EQ(t.paragraphs.size(), e.paragraphs) << e.name;
        EXPECT_EQ(t.Text(), QString::fromUtf8(e.text)) << e.name;
        // With no CR or LF inside a paragraph and no outer blanks, every break in Text() comes
        // from the join, and nothing stands before the first paragraph or after the last.
        for (const QString& p : t.paragraphs) { // no paragraph carries a break of its own
            EXPECT_FALSE(p.contains(QLatin1Char('\r')) || p.contains(QLatin1Char('\n'))) << e.name;
            EXPECT_EQ(p, p.trimmed()) << e.name;
        }
    }
}

// Counting per paragraph, not per topic, fixes where the single typographic apostrophe sits:
// moving it to another paragraph fails even if the topic's total stays at one.
TEST(HelpTexts, ApostrophesAreTheOnesTheUserSees) {
    // U+2019, the right single quotation mark used here as the typographic apostrophe.
    const QChar typographic(0x2019);
    // Only "nell’etichetta" in the start window's fourth and the settings menu's third
    // paragraph is typographic; every other apostrophe is the plain one.
    struct Case {
        qv::HelpTopic (*topic)();
        int typographicIn; // 1-based paragraph, 0 for none
    } cases[] = {{qv::HelpAvvio, 4},
                 {qv::HelpDatabase, 0},
                 {qv::HelpImpostazioni, 3},
                 {qv::HelpRiepilogo, 0},
                 {qv::HelpEsportazione, 0}};
    // Each topic is rebuilt per case. Paragraph indices run from 0 in the loop and are reported
    // from 1 in the failure message.
    for (const Case& c : cases) {
        const qv::HelpTopic t = c.topic();
        // For the start window, typographicIn is 4, so index 3 must count exactly one and the
        // other nineteen indices zero. A topic with 0 never matches i + 1, which starts at 1, so
        // every one of its paragraphs must count zero.
        for (int i = 0; i < t.paragraphs.size(); ++i)
            EXPECT_EQ(t.paragraphs[i].count(typographic), i + 1 == c.typographicIn ? 1 : 0)
                << t.title.toStdString() << " paragraph " << i + 1;
    }
    // Index 3 is the fourth paragraph, the one counted above. Naming the word as well ties the
    // apostrophe to that word, not just to that paragraph.
    EXPECT_TRUE(qv::HelpAvvio().paragraphs[3].contains(QStringLiteral("nell\u2019etichetta")));
    // The plain apostrophe after a capital E appears both inside a paragraph (index 1, after a
    // blank) and at the start of one (index 11). If either became typographic, the counts above
    // would also fail.
    EXPECT_TRUE(qv::HelpAvvio().paragraphs[1].contains(QStringLiteral(" E' inoltre")));
    EXPECT_TRUE(qv::HelpAvvio().paragraphs[11].startsWith(QStringLiteral("E' possibile")));
}

// Titles are collected in the order AllHelpTopics returns them, so adding, dropping or reordering
// a topic fails here; the expected order matches the table above.
TEST(HelpTexts, TheGuideFollowsTheProgramFromTheStartWindowToTheExport) {
    QStringList titles;
    for (const qv::HelpTopic& t : qv::AllHelpTopics())
        titles << t.title;
    // The extra parentheses keep the commas inside the braced list from splitting the EXPECT_EQ
    // macro's arguments.
    EXPECT_EQ(titles, (QStringList{"Uno sguardo a Quorvane.", "Gestione Database.",
                                   "Impostazioni schermata di avvio e campi di testo.",
                                   "Ricerca schede per intervallo di tempo.",
                                   "Esportazione database in Microsoft Excel."}));
}

} // namespace
