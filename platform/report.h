#pragma once
// The report layer: templates kept as data, their objects found by name and changed by code,
// and the preparation of the printed sheets. Positions and sizes are report units of 96 to
// the inch; paper sizes and margins are millimetres. No drawing here: the sheets are plain
// data, drawn by platform/gui/reportoutput.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace qv {

constexpr double kUnitsPerMm = 96.0 / 25.4;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class Orientation { Portrait, Landscape };

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double size = 13.333; // pixel height at 96 to the inch
    bool bold = false;
    bool italic = false;
    quint32 color = 0xFF000000; // ARGB
};

struct ReportObject {
    enum class Kind { Memo, Picture, Line };

    Kind kind = Kind::Memo;
    QString name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    // Memo.
    QStringList lines;
    quint32 fill = 0; // ARGB; a zero alpha means no fill
    ReportFont font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    // Only memos that ask for it have "[DATE]" replaced: list lines and record values are
    // the user's text and print as typed.
    bool expressions = false;
    double lineHeight = 0; // distance from line to line; 0 takes it from the font size
    double gapX = 2;       // inner margins of the text
    double gapY = 1;

    // Picture: a resource or file path, drawn fitted into the box.
    QString picture;

    // Line: a horizontal rule along the object's top edge.
    double lineWidth = 1;
    quint32 lineColor = 0xFF000000;

    QString Text() const { return lines.join(QLatin1Char('\n')); }
    // Splits at line breaks (CR LF, LF or CR), one memo line each.
    void SetText(const QString& text);
    double LinePitch() const;
};

struct ReportBand {
    // Printing order on the sheet: the title, then the data, then the data's footer.
    enum class Kind { ReportTitle, MasterData, Footer };

    Kind kind = Kind::MasterData;
    QString name;
    double top = 0; // where the designer shows it; sheets stack bands one under the other
    double height = 0;
    double width = 0;
    int rowCount = 1;
    // A band taller than the room left continues on the next sheets, broken between the
    // lines of its memos; otherwise it moves whole to the next sheet.
    bool allowSplit = false;
    std::vector<ReportObject> objects;
};

struct ReportPage {
    QString name;
    bool printable = true; // a data page holds no printed content
    int paperSize = 9;     // A4
    double paperWidth = 210;
    double paperHeight = 297;
    Orientation orientation = Orientation::Portrait;
    double leftMargin = 10;
    double topMargin = 10;
    double rightMargin = 10;
    double bottomMargin = 10;
    std::vector<ReportBand> bands;
    // Objects lying straight on the page, outside any band: printed once, on its first sheet.
    std::vector<ReportObject> objects;

    // Turning the page swaps the paper's width and height.
    void SetOrientation(Orientation o);
    double PrintableWidth() const;  // units
    double PrintableHeight() const; // units
};

// A band as placed on a sheet, in units from the paper's top edge.
struct PreparedBand {
    QString name;
    double top = 0;
    double height = 0;
};

// One printed sheet: objects with their final texts, placed in units from the paper's
// top-left corner.
struct PreparedPage {
    int paperSize = 9;
    double paperWidth = 210; // mm, as oriented
    double paperHeight = 297;
    Orientation orientation = Orientation::Portrait;
    std::vector<PreparedBand> bands;
    std::vector<ReportObject> objects;

    // The first object of that name on this sheet; nullptr when there is none.
    const ReportObject* Find(const QString& name) const;
    const PreparedBand* FindBand(const QString& name) const;
};

struct PreviewSettings {
    double zoom = 1.0;
    // Any of "Print", "Zoom", "FullScreen", "Thumbnails", "Navigator", "Close".
    QStringList buttons;
    bool allowEdit = false;
};

class TReport {
public:
    QString name;
    QString author;
    PreviewSettings preview;
    std::vector<ReportPage> pages;

    // nullptr when the template holds nothing of that name.
    ReportObject* FindObject(const QString& name);
    ReportBand* FindBand(const QString& name);
    ReportPage* FindPage(const QString& name);
    // The same, raising Error when the name is missing or names something else.
    ReportObject& Memo(const QString& name);
    ReportBand& Band(const QString& name);
    ReportPage& Page(const QString& name);

    // Computes the sheets from the template as it stands now, discarding earlier ones.
    void Prepare();
    const std::vector<PreparedPage>& PreparedPages() const { return m_prepared; }

private:
    std::vector<PreparedPage> m_prepared;
};

// Reads a template; raises Error naming what is wrong.
TReport ParseReport(const QByteArray& text);
TReport LoadReport(const QString& path);

} // namespace qv
