// The report layer's object model: templates, their pages, bands and objects, found by name.
#include "platform/report.h"

#include "platform/errors.h"

#include <QRegularExpression>
#include <utility>

namespace qv {

void ReportObject::SetText(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    // An empty text gives no lines rather than one empty line; "a\r\nb" gives two lines, and a
    // trailing break adds a last empty line.
    lines = text.isEmpty() ? QStringList() : text.split(breaks);
}

double ReportObject::LinePitch() const {
    if (lineHeight > 0)
        return lineHeight;
    // The usual single spacing of the fonts the templates use.
    return font.size * 1.2;
}

void ReportPage::SetOrientation(Orientation o) {
    if (o == orientation)
        return;
    orientation = o;
    std::swap(paperWidth, paperHeight);
}

double ReportPage::PrintableWidth() const {
    // Margins are millimetres like the paper, so the difference is converted once: A4 portrait
    // with 10 mm margins gives 190 mm, about 718 units.
    return (paperWidth - leftMargin - rightMargin) * kUnitsPerMm;
}

double ReportPage::PrintableHeight() const {
    return (paperHeight - topMargin - bottomMargin) * kUnitsPerMm;
}

const ReportObject* PreparedPage::Find(const QString& name) const {
    for (const ReportObject& o : objects)
        if (o.name == name)
            return &o;
    return nullptr;
}

const PreparedBand* PreparedPage::FindBand(const QString& name) const {
    for (const PreparedBand& b : bands)
        if (b.name == name)
            return &b;
    return nullptr;
}

// Each page's own objects are searched before its bands' objects, page by page; the first match
// wins, so a later object with the same name is never found.
ReportObject* TReport::FindObject(const QString& name) {
    for (ReportPage& p : pages) {
        for (ReportObject& o : p.objects)
            if (o.name == name)
                return &o;
        for (ReportBand& b : p.bands)
            for (ReportObject& o : b.objects)
                if (o.name == name)
                    return &o;
    }
    return nullptr;
}

ReportBand* TReport::FindBand(const QString& name) {
    for (ReportPage& p : pages)
        for (ReportBand& b : p.bands)
            if (b.name == name)
                return &b;
    return nullptr;
}

ReportPage* TReport::FindPage(const QString& name) {
    for (ReportPage& p : pages)
        if (p.name == name)
            return &p;
    return nullptr;
}

namespace {

[[noreturn]] void Missing(const QString& report, const QString& what, const QString& name) {
    // The message names the template, what kind of thing was sought and the name asked for.
    throw Error(QStringLiteral("Il modello di stampa \"%1\" non contiene %2 \"%3\"")
                    .arg(report, what, name));
}

} // namespace

ReportObject& TReport::Memo(const QString& name) {
    ReportObject* o = FindObject(name);
    // Only the first object of that name is checked: if it is not a memo, this fails the same way
    // as a missing name, even when a memo of that name comes later.
    if (!o || o->kind != ReportObject::Kind::Memo)
        Missing(this->name, QStringLiteral("il testo"), name);
    return *o;
}

ReportBand& TReport::Band(const QString& name) {
    ReportBand* b = FindBand(name);
    if (!b)
        Missing(this->name, QStringLiteral("la banda"), name);
    return *b;
}

ReportPage& TReport::Page(const QString& name) {
    ReportPage* p = FindPage(name);
    if (!p)
        Missing(this->name, QStringLiteral("la pagina"), name);
    return *p;
}

} // namespace qv
