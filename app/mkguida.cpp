// Build-time tool: writes the user guide, Guida.pdf, from the program's own help topics,
// so the guide and the help windows always say the same thing.
#include "app/helptexts.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

namespace {

QTextCharFormat Font(const QString& family, qreal points, bool bold, const QColor& colour) {
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setForeground(colour);
    return f;
}

void Write(QTextDocument& doc) {
    // Block margins are in pixels of 96 to the inch, whatever the page's resolution.
    const qreal pt = 96.0 / 72.0;
    const QColor crimson(0xDC, 0x14, 0x3C);
    QTextCursor c(&doc);

    QTextBlockFormat heading;
    heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    heading.setBottomMargin(14 * pt);
    QTextBlockFormat paragraph;
    paragraph.setAlignment(Qt::AlignJustify);
    paragraph.setBottomMargin(8 * pt);
    paragraph.setLineHeight(125, QTextBlockFormat::ProportionalHeight);

    // Each topic on its own page: its title, then its paragraphs.
    bool first = true;
    for (const qv::HelpTopic& topic : qv::AllHelpTopics()) {
        if (first)
            c.setBlockFormat(heading);
        else
            c.insertBlock(heading);
        first = false;
        c.setCharFormat(Font(QStringLiteral("Arial"), 16, true, crimson));
        c.insertText(topic.title);
        for (const QString& p : topic.paragraphs) {
            c.insertBlock(paragraph, Font(QStringLiteral("Verdana"), 10.5, false, Qt::black));
            c.insertText(p);
        }
    }
}

void TitlePage(QPainter& painter, const QRectF& page) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(28);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x1D, 0x3F, 0x6E));
    painter.drawText(QRectF(page.left(), page.top(), page.width(), page.height() * 0.6),
                     Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Quorvane - Guida all'utilizzo"));
}

} // namespace

int main(int argc, char** argv) {
    // The build may run where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkguida <path of the guide>\n");
        return 2;
    }
    // Written aside and renamed at the end, so a failed run leaves the previous guide.
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "mkguida: cannot write \"%s\"\n", argv[1]);
        return 1;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Quorvane - Guida all'utilizzo"));
        pdf.setCreator(QStringLiteral("Quorvane"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        // Laid out on the writer itself, so point sizes and page breaks are the page's own.
        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(&pdf);
        doc.setDocumentMargin(0);
        const QSizeF page = pdf.pageLayout().paintRectPixels(pdf.resolution()).size();
        doc.setPageSize(page);
        Write(doc);
        QPainter painter(&pdf);
        TitlePage(painter, QRectF(QPointF(0, 0), page));
        for (int i = 0; i < doc.pageCount(); ++i) {
            pdf.newPage();
            painter.save();
            painter.translate(0, -i * page.height());
            doc.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
            painter.restore();
        }
    }
    if (!file.commit()) {
        std::fprintf(stderr, "mkguida: cannot write \"%s\"\n", argv[1]);
        return 1;
    }
    return 0;
}
