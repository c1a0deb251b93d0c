/*
 * Tests the settings menu reached from the start window: every way of leaving it leads to the
 * right window and resets lblMemory to "avvio", so a choice made on one visit never steers a later
 * one. Its help button must open a topic owned by the menu, whose title and text match the five
 * paragraphs kept here. HelpImpostazioni is also checked directly, down to the UTF-8 bytes of its
 * text. Each case starts from fresh forms via TearDown and SetUp.
 */
#include "app/frmavvio.h"
#include "app/frmguida.h"
#include "app/frmpassword.h"
#include "app/helptexts.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmimpostacampi.h"
#include "archive/frmmenuimpostazioni.h"
#include "tests/support/fakes.h"

#include <functional>

using namespace qvtest;

namespace {

const char* const kTitle = "Impostazioni schermata di avvio e campi di testo.";
// The five paragraphs as the user reads them; the third has a typographic apostrophe.
const char* const kParagraphs[] = {
    "Facendo clic sulla scritta Impostazioni presente nella finestra di partenza del software si "
    "accede a un ambiente che consente sia di personalizzare la schermata di avvio sia di "
    "specificare il nome del database da creare e di indicare quali dovranno essere i titoli che "
    "appariranno in cima alle caselle che compongono le schede dell'archivio.",
    "Nelle impostazioni per la schermata di avvio è possibile inserire un'immagine in formato "
    "Jpeg di propria scelta che andrà a sostituire quella di default. L'immagine di default può "
    "essere cancellata o ripristinata in qualsiasi momento utilizzando appositi pulsanti. Lo "
    "stesso ambiente permette di indicare il nome del database che apparirà sia nella schermata "
    "di avvio sia nella finestra per la gestione dei record. Si può anche personalizzare il testo "
    "del sottotitolo che apparirà in basso in calce all'immagine di propria scelta.",
    "Come già accennato, l'ambiente per l'impostazione dei campi di testo è quello che consente "
    "di creare i campi che costituiranno il database. Si tenga presente che la casella relativa "
    "al titolo del primo campo di testo è a compilazione obbligatoria e che la lunghezza massima "
    "di ciascun titolo è quella visibile nell\u2019etichetta sopra la relativa casella. I primi "
    "dieci campi di testo sono particolarmente importanti in quanto potranno essere usati come "
    "filtri di ricerca per trovare le schede in archivio.",
    "Una volta indicati i titoli dei campi e il nome dell'archivio, è sufficiente fare clic sul "
    "pulsante Applica e chiudi per salvare le impostazioni. Il pulsante Annulla permette di "
    "uscire dalla finestra delle impostazioni senza salvare le modifiche effettuate.",
    "A questo punto il database è pronto per l'uso. Premendo il pulsante Database nella "
    "schermata di partenza del software, si entrerà nell'ambiente di lavoro in cui gestire le "
    "schede.",
};

// Paragraphs are decoded as UTF-8 so the typographic apostrophe in the third is one character, and
// joined by "\r\n\r\n", which leaves one blank line between paragraphs and none before the first
// or after the last.
QString ExpectedHelpText() {
    QStringList parts;
    for (const char* p : kParagraphs)
        parts << QString::fromUtf8(p);
    return parts.join(QStringLiteral("\r\n\r\n"));
}

class SettingsMenu : public FormsTest {
protected:
    // lblMemory must already read "avvio" on entry; the leave test checks it returns to that value
    // after every route out.
    void OpenMenu() {
        frmAvvio->Show();
        frmPassword->Hide();
        frmAvvio->ui.cmdImpostazioni->click();
        ASSERT_EQ(VisibleWindows(), QStringList{"TfrmMenuImpostazioni"});
        ASSERT_EQ(frmMenuImpostazioni->ui.lblMemory->text(), QStringLiteral("avvio"));
    }
};

TEST_F(SettingsMenu, LeavingShowsTheChosenWindowAndForgetsTheChoice) {
    using Step = std::function<void()>;
    const Step chooseStart = [] { frmMenuImpostazioni->ui.btnImpostaAvvio->click(); };
    const Step chooseFields = [] { frmMenuImpostazioni->ui.btnImpostaCampi->click(); };
    const Step exitButton = [] { frmMenuImpostazioni->ui.imgEsci->click(); };
    const Step closeBox = [] { frmMenuImpostazioni->close(); };
    struct Case {
        const char* name;
        Step leave;
        const char* shown;
    } cases[] = {
        {"start-window settings", chooseStart, "TfrmImpostaAvvio"},
        {"field titles", chooseFields, "TfrmImpostaCampi"},
        {"exit button", exitButton, "TfrmAvvio"},
        {"close box", closeBox, "TfrmAvvio"},
    };
    for (const Case& c : cases) {
        // Rebuilds the forms so that no case inherits windows or lblMemory state from the one
        // before.
        TearDown();
        SetUp();
        OpenMenu();
        c.leave();
        EXPECT_EQ(VisibleWindows(), QStringList{QString::fromLatin1(c.shown)}) << c.name;
        EXPECT_EQ(frmMenuImpostazioni->ui.lblMemory->text(), QStringLiteral("avvio")) << c.name;

        // Back home from wherever the choice led, then in and out of the menu again:
        // a choice made on an earlier visit never sends the user anywhere but home.
        if (frmImpostaAvvio->isVisible())
            frmImpostaAvvio->close();
        if (frmImpostaCampi->isVisible())
            frmImpostaCampi->close();
        ASSERT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"}) << c.name;
        // The second visit leaves through the close box; it must end on the start window, whatever
        // the first visit chose.
        frmAvvio->ui.cmdImpostazioni->click();
        frmMenuImpostazioni->close();
        EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"}) << c.name;
        // The fixture's terminated counter stays at zero, meaning no route out of the menu ended
        // the program.
        EXPECT_EQ(terminated, 0) << c.name;
    }
}

TEST_F(SettingsMenu, HelpShowsTheSettingsTopicAndKeepsTheMenuAndItsDestination) {
    OpenMenu();
    // CatchHelp runs the click and returns the help title, the help text and the window that owns
    // the help.
    auto [title, text, owner] = CatchHelp([] { frmMenuImpostazioni->ui.imgGuida->click(); });

    EXPECT_EQ(title, QString::fromUtf8(kTitle));
    // The memo shows each CR LF as one line break; the text itself is checked below.
    EXPECT_EQ(text.remove(QLatin1Char('\r')), ExpectedHelpText().remove(QLatin1Char('\r')));
    EXPECT_EQ(owner, frmMenuImpostazioni);
    // Opening help changes neither the visible windows nor lblMemory, and Esci afterwards still
    // returns to the start window.
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmMenuImpostazioni"});
    EXPECT_EQ(frmMenuImpostazioni->ui.lblMemory->text(), QStringLiteral("avvio"));

    frmMenuImpostazioni->ui.imgEsci->click();
    EXPECT_EQ(VisibleWindows(), QStringList{"TfrmAvvio"});
}

TEST_F(SettingsMenu, HelpTopicIsTheProgramsOwnText) {
    const qv::HelpTopic topic = qv::HelpImpostazioni();
    EXPECT_EQ(topic.title, QString::fromUtf8(kTitle));
    // Comparing UTF-8 bytes rather than QStrings makes every character count, including the single
    // typographic apostrophe.
    EXPECT_EQ(topic.Text().toUtf8(), ExpectedHelpText().toUtf8());
    // The apostrophe of "nell’etichetta" is the typographic one, the others are plain.
    ASSERT_EQ(topic.paragraphs.size(), 5);
    EXPECT_TRUE(topic.paragraphs[2].contains(QStringLiteral("nell\u2019etichetta")));
    EXPECT_TRUE(topic.paragraphs[2].contains(QStringLiteral("l'ambiente")));
    // Together these two checks rule out a separator before the first paragraph or after the last.
    EXPECT_FALSE(topic.Text().startsWith(QLatin1Char('\r')));
    EXPECT_FALSE(topic.Text().endsWith(QLatin1Char('\n')));
}

} // namespace
