/*
 * Holds the lifetime of the program's window variables: CreateForms fills each global pointer with
 * a new window, DestroyForms deletes them in the opposite order and sets each back to null, and
 * ShowMainForm shows the password window. The two lists must name the same windows, or a window
 * would be left undeleted. main calls them in the order create, show, run the event loop, destroy.
 */
#include "app/forms.h"

#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/frmguida.h"
#include "app/frminfo.h"
#include "app/frmpassword.h"
#include "app/frmsplash.h"
#include "archive/frmallegacartella.h"
#include "archive/frmcalendario.h"
#include "archive/frmdatabase.h"
#include "archive/frmimpostaavvio.h"
#include "archive/frmimpostacampi.h"
#include "archive/frmmenuimpostazioni.h"
#include "lists/frmmenuriepilogo.h"
#include "lists/frmriepilogo.h"
#include "lists/frmsegnalati.h"
#include "lists/frmtrovadatabase.h"
#include "reports/frmanteprimaprev.h"
#include "reports/frmexpdatabase.h"
#include "reports/frmstampadatabase.h"

namespace qv {

namespace {

// Made with its default constructor, so with no owner; the global variable is the only thing that
// holds it. Calling this on a variable already set would overwrite it without deleting the old
// window.
template <class T> void Create(T*& variable) {
    variable = new T();
}

// Resetting to null means a second DestroyForms deletes nothing, since deleting a null pointer
// does nothing.
template <class T> void Destroy(T*& variable) {
    delete variable;
    variable = nullptr;
}

} // namespace

void CreateForms() {
    Create(frmPassword);
    Create(frmAvvio);
    Create(frmCambiaPassword);
    Create(frmGuida);
    Create(frmInfo);
    Create(frmSplash);
    Create(frmMenuImpostazioni);
    Create(frmImpostaAvvio);
    Create(frmImpostaCampi);
    Create(frmAllegaCartella);
    Create(frmDatabase);
    Create(frmExpDatabase);
    Create(frmAnteprimaPrev);
    Create(frmStampaDatabase);
    Create(frmSegnalati);
    Create(frmTrovaDatabase);
    Create(frmCalendario);
    Create(frmMenuRiepilogo);
    Create(frmRiepilogo);
}

void DestroyForms() {
    // In reverse order; windows refer to each other only through these variables.
    Destroy(frmRiepilogo);
    Destroy(frmMenuRiepilogo);
    Destroy(frmCalendario);
    Destroy(frmTrovaDatabase);
    Destroy(frmSegnalati);
    Destroy(frmStampaDatabase);
    Destroy(frmAnteprimaPrev);
    Destroy(frmExpDatabase);
    Destroy(frmDatabase);
    Destroy(frmAllegaCartella);
    Destroy(frmImpostaCampi);
    Destroy(frmImpostaAvvio);
    Destroy(frmMenuImpostazioni);
    Destroy(frmSplash);
    Destroy(frmInfo);
    Destroy(frmGuida);
    Destroy(frmCambiaPassword);
    Destroy(frmAvvio);
    Destroy(frmPassword);
}

// Needs CreateForms to have run first: before it, and after DestroyForms, frmPassword is null.
void ShowMainForm() {
    frmPassword->Show();
}

} // namespace qv
