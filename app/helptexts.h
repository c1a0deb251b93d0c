#pragma once
// The help topics: the title and the text that each window hands to the help window, and
// from which the user guide is made.
#include <QList>
#include <QString>
#include <QStringList>

namespace qv {

struct HelpTopic {
    QString title;
    QStringList paragraphs;
    // The paragraphs joined by CR LF CR LF, as the help window shows them.
    QString Text() const;
};

HelpTopic HelpAvvio();        // start window
HelpTopic HelpDatabase();     // record editor
HelpTopic HelpImpostazioni(); // settings menu
HelpTopic HelpRiepilogo();    // summary result window
HelpTopic HelpEsportazione(); // export window
// Every topic, in the order of the user guide.
QList<HelpTopic> AllHelpTopics();

} // namespace qv
