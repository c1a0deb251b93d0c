/*
 * Prints and previews prepared reports through a replaceable back end, and draws their sheets for
 * the printer, the preview and the thumbnails. The Qt back end sets the printer up from the report
 * before its print dialog opens, then renders the chosen page range. Rendering scales report units
 * to device pixels by one factor, derived from the printer's resolution at 96 units per inch, and
 * hands each object of a sheet to the drawer for its kind. The installed back end is held in a
 * static pointer that is never owned.
 */
#include "platform/gui/reportoutput.h"

#include "platform/errors.h"
#include "platform/gui/picturefile.h"
#include "platform/gui/reportpreview.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace qv {

namespace {

class QtReportOutput final : public ReportOutputBackend {
public:
    bool Print(QWidget* parent, const TReport& report) override {
        QPrinter printer(QPrinter::HighResolution);
        // The printer is set up before the dialog so the dialog opens with the report's paper and
        // orientation.
        SetUpPrinter(printer, report);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Stampa"));
        // The range is capped at the prepared page count, and at least 1, so an empty report still
        // gives the dialog a valid range.
        dialog.setMinMax(1, int(std::max<size_t>(report.PreparedPages().size(), 1)));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        RenderReport(printer, report);
        return true;
    }

    void Preview(QWidget* parent, const TReport& report) override {
        ReportPreview preview(report, parent);
        preview.exec();
    }
};

// Null until a test installs its own back end; the pointer does not own it.
ReportOutputBackend*& Current() {
    static ReportOutputBackend* current = nullptr;
    return current;
}

QColor Colour(quint32 argb) {
    return QColor::fromRgba(argb);
}

// A font whose glyphs are `pixels` device pixels high on this device.
QFont DeviceFont(const ReportFont& rf, double pixels, const QPaintDevice* device) {
    QFont f(rf.family);
    // Points are pixels times 72 over the logical dpi: 50 pixels on a 600 dpi device give 6
    // points.
    f.setPointSizeF(pixels * 72.0 / device->logicalDpiY());
    f.setBold(rf.bold);
    f.setItalic(rf.italic);
    return f;
}

// Greedy word wrap; a word wider than the line stays whole on a line of its own.
QStringList Wrap(const QStringList& lines, const QFontMetricsF& fm, double width) {
    QStringList out;
    for (const QString& line : lines) {
        const QStringList words = line.split(QLatin1Char(' '));
        QString current;
        for (const QString& w : words) {
            const QString tried = current.isEmpty() ? w : current + QLatin1Char(' ') + w;
            // The first word of a line always goes in, however wide; that keeps a too-wide word
            // whole. For example, "aa bb cc" with room for two words gives "aa bb", then "cc".
            if (!current.isEmpty() && fm.horizontalAdvance(tried) > width) {
                out << current;
                current = w;
            } else {
                current = tried;
            }
        }
        out << current;
    }
    return out;
}

Qt::Alignment Horizontal(HAlign a) {
    switch (a) {
    case HAlign::Left:
        return Qt::AlignLeft;
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    }
    // Reached only for a value outside the three listed, which falls back to left.
    return Qt::AlignLeft;
}

void DrawMemo(QPainter& p, const ReportObject& m, double k) {
    const QRectF box(m.left * k, m.top * k, m.width * k, m.height * k);
    // A fully transparent fill draws nothing.
    if (qAlpha(m.fill) != 0)
        p.fillRect(box, Colour(m.fill));
    if (m.lines.isEmpty())
        return;
    const QFont font = DeviceFont(m.font, m.font.size * k, p.device());
    const QRectF inner = box.adjusted(m.gapX * k, m.gapY * k, -m.gapX * k, -m.gapY * k);
    const QStringList lines =
        m.wordWrap ? Wrap(m.lines, QFontMetricsF(font, p.device()), inner.width()) : m.lines;
    // Top starts at the inner top, Bottom ends at the inner bottom, and Center centres the block
    // on the box. For example, 3 lines at pitch 20 make a block of 60; with the box centre at 100,
    // drawing starts at 70.
    const double pitch = m.LinePitch() * k;
    const double block = pitch * double(lines.size());
    double y = inner.top();
    if (m.vAlign == VAlign::Center)
        y = box.center().y() - block / 2;
    else if (m.vAlign == VAlign::Bottom)
        y = inner.bottom() - block;

    p.save();
    // Overflowing lines and long words are clipped to the box. The save and restore keep the clip,
    // font and pen from reaching the next object.
    p.setClipRect(box);
    p.setFont(font);
    p.setPen(Colour(m.font.color));
    const Qt::Alignment align = Horizontal(m.hAlign) | Qt::AlignVCenter;
    for (const QString& line : lines) {
        // Each line gets a rectangle one pitch high, and AlignVCenter centres its glyphs in it.
        p.drawText(QRectF(inner.left(), y, inner.width(), pitch), int(align | Qt::TextSingleLine),
                   line);
        y += pitch;
    }
    p.restore();
}

void DrawPicture(QPainter& p, const ReportObject& o, double k) {
    // A template's own pictures are resources; any other goes the way of a person's files.
    const QImage image =
        o.picture.startsWith(QLatin1Char(':')) ? QImage(o.picture) : LoadPicture(o.picture);
    if (image.isNull() || o.width <= 0 || o.height <= 0)
        return;
    const QRectF box(o.left * k, o.top * k, o.width * k, o.height * k);
    QSizeF size = image.size();
    // The picture keeps its proportions and is centred: a 200×100 image in a 100×100 box becomes
    // 100×50, leaving 25 above and below.
    size.scale(box.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(box.center());
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, image);
    p.restore();
}

void DrawLine(QPainter& p, const ReportObject& o, double k) {
    p.save();
    // A flat cap ends the line exactly at its two ends instead of half a pen width beyond them.
    p.setPen(QPen(Colour(o.lineColor), o.lineWidth * k, Qt::SolidLine, Qt::FlatCap));
    // The line is horizontal along the object's top; its height is not used.
    p.drawLine(QPointF(o.left * k, o.top * k), QPointF((o.left + o.width) * k, o.top * k));
    p.restore();
}

} // namespace

void SetReportOutputBackend(ReportOutputBackend* backend) {
    Current() = backend;
}

ReportOutputBackend& ReportOutput() {
    static QtReportOutput real;
    // The Qt back end is built on the first call and used whenever none is installed.
    return Current() ? *Current() : real;
}

bool PrintReport(const TReport& report, QWidget* parent) {
    return ReportOutput().Print(parent, report);
}

void PreviewReport(const TReport& report, QWidget* parent) {
    ReportOutput().Preview(parent, report);
}

void SetUpPrinter(QPrinter& printer, const TReport& report) {
    // A4 in millimetres when the report has no prepared sheet.
    double w = 210;
    double h = 297;
    if (!report.PreparedPages().empty()) {
        w = report.PreparedPages().front().paperWidth;
        h = report.PreparedPages().front().paperHeight;
    }
    printer.setDocName(report.name);
    // With full page the origin is the paper's corner, since the templates hold their own margins.
    printer.setFullPage(true);
    // The page size takes the short side first, and the orientation is set apart: 297×210 gives
    // 210×297, landscape.
    printer.setPageSize(QPageSize(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter));
    printer.setPageOrientation(w > h ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void RenderReport(QPrinter& printer, const TReport& report) {
    const auto& pages = report.PreparedPages();
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QStringLiteral("Impossibile avviare la stampa."));
    // Report units are 96 per inch, so a 600 dpi printer gives 6.25 device pixels per unit.
    const double k = printer.resolution() / 96.0;
    int from = printer.fromPage();
    int to = printer.toPage();
    // A page range of 0 means none was chosen, so every sheet is printed.
    if (from <= 0 || to <= 0) {
        from = 1;
        to = int(pages.size());
    }
    bool first = true;
    // Pages past the prepared count are skipped, and an empty report draws no page.
    for (int i = from; i <= to && i <= int(pages.size()); ++i) {
        // A new page is started only between sheets; starting one before the first would leave a
        // blank sheet.
        if (!first)
            printer.newPage();
        first = false;
        RenderPage(painter, pages[size_t(i - 1)], k);
    }
    painter.end();
}

void RenderPage(QPainter& painter, const PreparedPage& page, double dotsPerUnit) {
    // The hints are set on each call because the thumbnails pass in a fresh painter.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ReportObject& o : page.objects) {
        // Objects are drawn in list order, so later ones paint over earlier ones; a kind not
        // listed draws nothing.
        switch (o.kind) {
        case ReportObject::Kind::Memo:
            DrawMemo(painter, o, dotsPerUnit);
            break;
        case ReportObject::Kind::Picture:
            DrawPicture(painter, o, dotsPerUnit);
            break;
        case ReportObject::Kind::Line:
            DrawLine(painter, o, dotsPerUnit);
            break;
        }
    }
}

} // namespace qv
