// Reading report templates: the JSON form in which forms/ keeps them, checked key by key.
#include "platform/report.h"

#include "platform/errors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qv {

namespace {

// Checks one report template read from JSON, piece by piece. Each getter returns its default when
// the key is absent, and throws Error through Fail when the key is there with the wrong JSON type
// or a value out of range. Page reads its bands and objects, Band reads its objects and Object
// reads its font, each passing down the template's styles object.
class Reader {
public:
    explicit Reader(QString where) : m_where(std::move(where)) {}

    // Always throws, so no caller continues past it, which is also why Choice may end without a
    // return. Every message carries m_where, the template's name or "testo".
    [[noreturn]] void Fail(const QString& what) const {
        throw Error(QStringLiteral("Modello di stampa non valido (%1): %2").arg(m_where, what));
    }

    // Only the keys present are checked, so an absent key never fails here; any key not in allowed
    // fails, with context naming where it was found.
    void Keys(const QJsonObject& o, const QStringList& allowed, const QString& context) const {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!allowed.contains(it.key()))
                Fail(QStringLiteral("chiave sconosciuta \"%1\" in %2").arg(it.key(), context));
    }

    // A JSON null is neither undefined nor a number, so "size": null fails rather than taking def;
    // the same holds for Bool and String.
    double Number(const QJsonObject& o, const char* key, double def) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return def;
        if (!v.isDouble())
            Fail(QStringLiteral("\"%1\" non è un numero").arg(QLatin1String(key)));
        return v.toDouble();
    }

    bool Bool(const QJsonObject& o, const char* key, bool def) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return def;
        if (!v.isBool())
            Fail(QStringLiteral("\"%1\" non è vero o falso").arg(QLatin1String(key)));
        return v.toBool();
    }

    QString String(const QJsonObject& o, const char* key, const QString& def) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return def;
        if (!v.isString())
            Fail(QStringLiteral("\"%1\" non è un testo").arg(QLatin1String(key)));
        return v.toString();
    }

    // "#RRGGBB", "#AARRGGBB" or "none".
    quint32 Colour(const QJsonObject& o, const char* key, quint32 def) const {
        // A missing key or an empty text gives def. "#FF8000" parses to 0xFF8000 and gets 0xFF in
        // the top byte, giving 0xFFFF8000; "#80FF8000" is kept as 0x80FF8000; "none" gives 0;
        // "FF8000" and "#FFF" fail.
        const QString s = String(o, key, QString());
        if (s.isEmpty())
            return def;
        if (s == QLatin1String("none"))
            return 0;
        bool ok = false;
        const quint32 v = s.mid(1).toUInt(&ok, 16);
        if (!s.startsWith(QLatin1Char('#')) || !ok || (s.size() != 7 && s.size() != 9))
            Fail(QStringLiteral("colore \"%1\" non valido").arg(s));
        return s.size() == 7 ? (0xFF000000u | v) : v;
    }

    // The match is exact and case-sensitive, so "Memo" fails where "memo" is listed; a missing key
    // or an empty text gives def.
    template <class E>
    E Choice(const QJsonObject& o, const char* key, E def,
             std::initializer_list<std::pair<const char*, E>> choices) const {
        const QString s = String(o, key, QString());
        if (s.isEmpty())
            return def;
        for (const auto& [text, value] : choices)
            if (s == QLatin1String(text))
                return value;
        Fail(QStringLiteral("valore \"%1\" non previsto per \"%2\"").arg(s, QLatin1String(key)));
    }

    QJsonArray Array(const QJsonObject& o, const char* key) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            Fail(QStringLiteral("\"%1\" non è un elenco").arg(QLatin1String(key)));
        return v.toArray();
    }

    QJsonObject AsObject(const QJsonValue& v, const QString& context) const {
        if (!v.isObject())
            Fail(QStringLiteral("%1 non è un oggetto").arg(context));
        return v.toObject();
    }

    // Starts from ReportFont's own values and overrides only the keys given; the size check runs
    // on the final value, so a size of 0 or below fails wherever it came from.
    ReportFont Font(const QJsonObject& o) const {
        Keys(o, {"family", "size", "bold", "italic", "color"}, QStringLiteral("font"));
        ReportFont f;
        f.family = String(o, "family", f.family);
        f.size = Number(o, "size", f.size);
        f.bold = Bool(o, "bold", f.bold);
        f.italic = Bool(o, "italic", f.italic);
        f.color = Colour(o, "color", f.color);
        if (f.size <= 0)
            Fail(QStringLiteral("dimensione del carattere non valida"));
        return f;
    }

    // o is taken by value so that, when a style is named, it can be replaced by the merged object
    // before anything else is read.
    ReportObject Object(QJsonObject o, const QJsonObject& styles) const {
        // The name is read before any style is merged, so only the object's own "name" can name
        // it; an empty or missing name fails.
        const QString name = String(o, "name", QString());
        if (name.isEmpty())
            Fail(QStringLiteral("un oggetto senza nome"));
        // The style's keys come first and the object's own overwrite them: style
        // {"width":50,"fill":"#FF0000"} with object {"name":"a","style":"s","width":80} gives
        // width 80 and the style's fill. A style entry that is not a JSON object adds nothing.
        if (o.contains(QLatin1String("style"))) {
            const QString style = String(o, "style", QString());
            if (!styles.contains(style))
                Fail(QStringLiteral("stile \"%1\" sconosciuto in %2").arg(style, name));
            QJsonObject merged = styles.value(style).toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                merged.insert(it.key(), it.value());
            // "style" is dropped before Keys, which would otherwise reject it; the style's own
            // keys are checked along with the object's, under the object's name.
            merged.remove(QLatin1String("style"));
            o = merged;
        }
        Keys(o,
             {"name", "kind", "left", "top", "width", "height", "text", "fill", "font", "hAlign",
              "vAlign", "wordWrap", "expressions", "lineHeight", "gapX", "gapY", "picture",
              "lineWidth", "lineColor"},
             name);
        ReportObject r;
        r.name = name;
        r.kind = Choice(o, "kind", ReportObject::Kind::Memo,
                        {{"memo", ReportObject::Kind::Memo},
                         {"picture", ReportObject::Kind::Picture},
                         {"line", ReportObject::Kind::Line}});
        r.left = Number(o, "left", 0);
        r.top = Number(o, "top", 0);
        r.width = Number(o, "width", 0);
        r.height = Number(o, "height", 0);
        if (r.width < 0 || r.height < 0)
            Fail(QStringLiteral("dimensioni negative in %1").arg(name));
        r.SetText(String(o, "text", QString()));
        // An absent fill gives 0, the same value as "none".
        r.fill = Colour(o, "fill", 0);
        // Without "font" the object keeps the font ReportObject starts with.
        if (o.contains(QLatin1String("font")))
            r.font = Font(AsObject(o.value(QLatin1String("font")), QStringLiteral("font")));
        r.hAlign =
            Choice(o, "hAlign", HAlign::Left,
                   {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
        r.vAlign =
            Choice(o, "vAlign", VAlign::Top,
                   {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}});
        r.wordWrap = Bool(o, "wordWrap", r.wordWrap);
        r.expressions = Bool(o, "expressions", r.expressions);
        // An absent lineHeight is set to 0, not to the value ReportObject starts with; only a
        // negative one fails, below.
        r.lineHeight = Number(o, "lineHeight", 0);
        r.gapX = Number(o, "gapX", r.gapX);
        r.gapY = Number(o, "gapY", r.gapY);
        r.picture = String(o, "picture", QString());
        r.lineWidth = Number(o, "lineWidth", r.lineWidth);
        r.lineColor = Colour(o, "lineColor", r.lineColor);
        if (r.lineHeight < 0)
            Fail(QStringLiteral("interlinea negativa in %1").arg(name));
        return r;
    }

    // Objects keep the order of the array; each element must be a JSON object.
    std::vector<ReportObject> Objects(const QJsonObject& o, const QJsonObject& styles) const {
        std::vector<ReportObject> objects;
        for (const QJsonValue& v : Array(o, "objects"))
            objects.push_back(Object(AsObject(v, QStringLiteral("un oggetto")), styles));
        return objects;
    }

    ReportBand Band(const QJsonObject& o, const QJsonObject& styles) const {
        Keys(o, {"name", "kind", "top", "height", "width", "rowCount", "allowSplit", "objects"},
             QStringLiteral("una banda"));
        ReportBand b;
        b.name = String(o, "name", QString());
        if (b.name.isEmpty())
            Fail(QStringLiteral("una banda senza nome"));
        b.kind = Choice(o, "kind", ReportBand::Kind::MasterData,
                        {{"reportTitle", ReportBand::Kind::ReportTitle},
                         {"masterData", ReportBand::Kind::MasterData},
                         {"footer", ReportBand::Kind::Footer}});
        b.top = Number(o, "top", 0);
        b.height = Number(o, "height", 0);
        b.width = Number(o, "width", 0);
        // int() truncates toward zero, so 2.7 becomes 2 and -0.5 becomes 0, which then passes the
        // check below; 0 itself is allowed.
        b.rowCount = int(Number(o, "rowCount", 1));
        b.allowSplit = Bool(o, "allowSplit", false);
        if (b.height < 0 || b.rowCount < 0)
            Fail(QStringLiteral("valori negativi nella banda %1").arg(b.name));
        b.objects = Objects(o, styles);
        return b;
    }

    // Paper and margins are all set before the printable-space check, so the check sees their
    // final values; bands and objects are read only after it.
    ReportPage Page(const QJsonObject& o, const QJsonObject& styles) const {
        Keys(o,
             {"name", "kind", "paperSize", "paperWidth", "paperHeight", "orientation", "margins",
              "bands", "objects"},
             QStringLiteral("una pagina"));
        ReportPage p;
        p.name = String(o, "name", QString());
        if (p.name.isEmpty())
            Fail(QStringLiteral("una pagina senza nome"));
        // "data" makes the page non-printable, which skips the printable-space check below; a
        // missing kind means "page".
        p.printable = Choice(o, "kind", true, {{"data", false}, {"page", true}});
        p.paperSize = int(Number(o, "paperSize", p.paperSize));
        p.paperWidth = Number(o, "paperWidth", p.paperWidth);
        p.paperHeight = Number(o, "paperHeight", p.paperHeight);
        p.orientation =
            Choice(o, "orientation", Orientation::Portrait,
                   {{"portrait", Orientation::Portrait}, {"landscape", Orientation::Landscape}});
        // An absent or empty list keeps ReportPage's margins, and any length other than four
        // fails. The values go in the order left, top, right, bottom.
        const QJsonArray margins = Array(o, "margins");
        if (!margins.isEmpty()) {
            if (margins.size() != 4)
                Fail(QStringLiteral("i margini sono quattro: sinistro, alto, destro, basso"));
            p.leftMargin = margins[0].toDouble();
            p.topMargin = margins[1].toDouble();
            p.rightMargin = margins[2].toDouble();
            p.bottomMargin = margins[3].toDouble();
        }
        if (p.printable && (p.PrintableWidth() <= 0 || p.PrintableHeight() <= 0))
            Fail(QStringLiteral("la pagina %1 non ha spazio stampabile").arg(p.name));
        for (const QJsonValue& v : Array(o, "bands"))
            p.bands.push_back(Band(AsObject(v, QStringLiteral("una banda")), styles));
        p.objects = Objects(o, styles);
        return p;
    }

private:
    // The label put in parentheses in every message: "testo", or the template's name.
    QString m_where;
};

} // namespace

// Parses a whole template held in memory. Until the name is known, failures are labelled "testo":
// bad JSON (with Qt's message and the offset where parsing stopped), a root that is not an object,
// an unknown top-level key, or a name that is not a text.
TReport ParseReport(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    Reader reader(QStringLiteral("testo"));
    if (error.error != QJsonParseError::NoError)
        reader.Fail(
            QStringLiteral("%1 alla posizione %2").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject())
        reader.Fail(QStringLiteral("manca l'oggetto principale"));
    const QJsonObject root = doc.object();
    reader.Keys(root, {"name", "author", "preview", "styles", "pages"},
                QStringLiteral("il modello"));

    TReport r;
    r.name = reader.String(root, "name", QString());
    // From here on every failure is labelled with the template's name.
    Reader named(r.name);
    r.author = named.String(root, "author", QString());
    // Preview is optional, and without it r.preview keeps what TReport starts with; with it, zoom
    // defaults to 1.0 and allowEdit to false.
    if (root.contains(QLatin1String("preview"))) {
        const QJsonObject p =
            named.AsObject(root.value(QLatin1String("preview")), QStringLiteral("preview"));
        named.Keys(p, {"zoom", "buttons", "allowEdit"}, QStringLiteral("preview"));
        r.preview.zoom = named.Number(p, "zoom", 1.0);
        r.preview.allowEdit = named.Bool(p, "allowEdit", false);
        for (const QJsonValue& v : named.Array(p, "buttons"))
            r.preview.buttons << v.toString();
    }
    // Without "styles" the styles object is empty, so any object naming a style fails.
    QJsonObject styles;
    if (root.contains(QLatin1String("styles")))
        styles = named.AsObject(root.value(QLatin1String("styles")), QStringLiteral("styles"));
    for (const QJsonValue& v : named.Array(root, "pages"))
        r.pages.push_back(named.Page(named.AsObject(v, QStringLiteral("una pagina")), styles));
    return r;
}

// A file that cannot be opened throws Error naming the path; otherwise the whole file is read and
// handed to ParseReport, whose failures pass up unchanged.
TReport LoadReport(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Impossibile leggere il modello di stampa %1").arg(path));
    return ParseReport(f.readAll());
}

} // namespace qv
