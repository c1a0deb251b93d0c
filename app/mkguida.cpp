// Build-time tool: writes the user guide, Guida.pdf, from the program's own help topics,
// so the guide and the help windows always say the same thing.
//
// The guide sets its own pages: every line is laid out once, then placed whole on exactly
// one page, so no line is cut at a page's foot or printed again at the next page's head, and
// a heading never stays behind at the foot of a page without the text it heads.
#include "app/helptexts.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A heading or a paragraph, set in lines across the page's width.
struct Block {
    std::unique_ptr<QTextLayout> text;
    QColor colour;
    qreal pitch = 1.0;    // from line to line, in line heights
    qreal spaceAfter = 0; // device pixels
    bool keepWithNext = false;
};

// One line where it is drawn: page, and the top of the line on that page.
struct Placed {
    const Block* block;
    int line;
    int page;
    qreal top;
};

QFont Font(const QString& family, qreal points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

Block MakeBlock(const QString& text, const QFont& font, Qt::Alignment align, qreal width,
                QPaintDevice* device) {
    Block b;
    b.text = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option(align);
    option.setWrapMode(QTextOption::WordWrap);
    b.text->setTextOption(option);
    b.text->beginLayout();
    for (QTextLine line = b.text->createLine(); line.isValid(); line = b.text->createLine())
        line.setLineWidth(width);
    b.text->endLayout();
    return b;
}

// Each topic in turn: its title, then its paragraphs.
std::vector<Block> Blocks(qreal width, QPaintDevice* device) {
    const qreal pt = device->logicalDpiY() / 72.0;
    std::vector<Block> blocks;
    for (const qv::HelpTopic& topic : qv::AllHelpTopics()) {
        Block heading = MakeBlock(topic.title, Font(QStringLiteral("Arial"), 16, true),
                                  Qt::AlignLeft, width, device);
        heading.colour = QColor(0xDC, 0x14, 0x3C);
        heading.spaceAfter = 14 * pt;
        heading.keepWithNext = true;
        blocks.push_back(std::move(heading));
        for (const QString& p : topic.paragraphs) {
            Block paragraph = MakeBlock(p, Font(QStringLiteral("Verdana"), 10.5, false),
                                        Qt::AlignJustify, width, device);
            paragraph.colour = Qt::black;
            paragraph.pitch = 1.25;
            paragraph.spaceAfter = 8 * pt;
            blocks.push_back(std::move(paragraph));
        }
    }
    return blocks;
}

// Places every line on a page of `height` device pixels. A line goes on the current page
// when all of it fits above the foot, else it opens the next page. A paragraph that breaks
// leaves at least two lines on each side when it has them, and a heading moves on with the
// first two lines of the paragraph under it when they do not all fit.
std::vector<Placed> Paginate(const std::vector<Block>& blocks, qreal height) {
    std::vector<Placed> placed;
    int page = 0;
    qreal y = 0;
    bool empty = true;
    const auto nextPage = [&] {
        if (!empty)
            ++page;
        y = 0;
        empty = true;
    };
    const auto advance = [](const Block& block, int line) {
        return block.text->lineAt(line).height() * block.pitch;
    };
    for (size_t b = 0; b < blocks.size(); ++b) {
        const Block& block = blocks[b];
        const int lines = block.text->lineCount();
        if (block.keepWithNext && b + 1 < blocks.size() && !empty) {
            qreal needed = block.spaceAfter;
            for (int i = 0; i < lines; ++i)
                needed += advance(block, i);
            const Block& next = blocks[b + 1];
            for (int i = 0; i < std::min(2, next.text->lineCount()); ++i)
                needed += advance(next, i);
            if (y + needed > height)
                nextPage();
        }
        for (int i = 0; i < lines; ++i) {
            if (!empty && y + block.text->lineAt(i).height() > height) {
                // One line alone at the foot (i == 1) or at the head of the next page
                // (i == lines - 1) takes a neighbour with it.
                int back = 0;
                if (i == 1 && lines > 1)
                    back = 1;
                else if (i >= 3 && i == lines - 1)
                    back = 1;
                for (; back > 0; --back) {
                    placed.pop_back();
                    --i;
                }
                nextPage();
            }
            placed.push_back({&block, i, page, y});
            empty = false;
            y += advance(block, i);
        }
        y += block.spaceAfter;
    }
    return placed;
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
        // Laid out on the writer itself, so sizes and line breaks are the page's own.
        const QSizeF page = pdf.pageLayout().paintRectPixels(pdf.resolution()).size();
        const std::vector<Block> blocks = Blocks(page.width(), &pdf);
        const std::vector<Placed> placed = Paginate(blocks, page.height());

        QPainter painter(&pdf);
        TitlePage(painter, QRectF(QPointF(0, 0), page));
        int current = -1;
        for (const Placed& p : placed) {
            while (current < p.page) {
                pdf.newPage();
                ++current;
            }
            const QTextLine line = p.block->text->lineAt(p.line);
            painter.setPen(p.block->colour);
            line.draw(&painter, QPointF(0, p.top - line.y()));
        }
    }
    if (!file.commit()) {
        std::fprintf(stderr, "mkguida: cannot write \"%s\"\n", argv[1]);
        return 1;
    }
    return 0;
}
