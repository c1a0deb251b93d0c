// Preparing the sheets: bands stacked down the page, continued on new sheets where they split.
#include "platform/report.h"

#include "platform/clock.h"
#include "platform/dates.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double kEpsilon = 1e-6;

int KindRank(ReportBand::Kind k) {
    switch (k) {
    case ReportBand::Kind::ReportTitle:
        return 0;
    case ReportBand::Kind::MasterData:
        return 1;
    case ReportBand::Kind::Footer:
        return 2;
    }
    return 1;
}

class Sheets {
public:
    Sheets(const ReportPage& page, std::vector<PreparedPage>& out, QString today)
        : m_page(page), m_out(out), m_today(std::move(today)), m_height(page.PrintableHeight()) {}

    void Run() {
        NewSheet();
        for (const ReportObject& o : m_page.objects)
            Emit(o, m_page.leftMargin * kUnitsPerMm, m_page.topMargin * kUnitsPerMm);

        std::vector<const ReportBand*> order;
        for (const ReportBand& b : m_page.bands)
            order.push_back(&b);
        std::stable_sort(order.begin(), order.end(), [](const ReportBand* a, const ReportBand* b) {
            return KindRank(a->kind) < KindRank(b->kind);
        });
        for (const ReportBand* b : order) {
            const int copies = b->kind == ReportBand::Kind::MasterData ? b->rowCount : 1;
            for (int i = 0; i < copies; ++i)
                Place(*b);
        }
    }

private:
    void NewSheet() {
        PreparedPage p;
        p.paperSize = m_page.paperSize;
        p.paperWidth = m_page.paperWidth;
        p.paperHeight = m_page.paperHeight;
        p.orientation = m_page.orientation;
        m_out.push_back(std::move(p));
        m_y = 0;
    }

    void Emit(const ReportObject& o, double dx, double dy) {
        ReportObject placed = o;
        placed.left += dx;
        placed.top += dy;
        if (placed.kind == ReportObject::Kind::Memo && placed.expressions)
            for (QString& line : placed.lines)
                line.replace(QLatin1String("[DATE]"), m_today);
        m_out.back().objects.push_back(std::move(placed));
    }

    // Puts a piece of a band at the current height of the current sheet.
    void Put(const ReportBand& band, double height) {
        const double top = m_page.topMargin * kUnitsPerMm + m_y;
        m_out.back().bands.push_back({band.name, top, height});
        for (const ReportObject& o : band.objects)
            Emit(o, m_page.leftMargin * kUnitsPerMm, top);
        m_y += height;
    }

    // Where a band piece that does not fit in `room` is cut: above every object that cannot
    // be broken, and after the last memo line that fits.
    static double CutPosition(const ReportBand& band, double room) {
        double cut = room;
        for (const ReportObject& o : band.objects) {
            if (o.top + o.height <= room + kEpsilon || o.top >= cut)
                continue;
            if (o.kind == ReportObject::Kind::Memo && !o.lines.isEmpty()) {
                const double pitch = o.LinePitch();
                const int fit =
                    std::clamp(int(std::floor((room - o.top - o.gapY + kEpsilon) / pitch)), 0,
                               int(o.lines.size()));
                cut = std::min(cut, fit == 0 ? o.top : o.top + o.gapY + fit * pitch);
            } else {
                cut = std::min(cut, o.top);
            }
        }
        return std::max(cut, 0.0);
    }

    // Splits a band piece at `cut`: the head keeps what lies above it, the tail the rest,
    // moved up. Memos that cross the cut are broken between their lines.
    static void Split(const ReportBand& band, double cut, ReportBand& head, ReportBand& tail) {
        head = band;
        tail = band;
        head.objects.clear();
        tail.objects.clear();
        head.height = cut;
        tail.height = band.height - cut;
        for (const ReportObject& o : band.objects) {
            if (o.top + o.height <= cut + kEpsilon) {
                head.objects.push_back(o);
                continue;
            }
            if (o.top >= cut - kEpsilon) {
                ReportObject moved = o;
                moved.top -= cut;
                tail.objects.push_back(moved);
                continue;
            }
            // A memo crossing the cut (the cut lies on one of its line boundaries).
            const double pitch = o.LinePitch();
            const int fit = std::clamp(int(std::floor((cut - o.top - o.gapY + kEpsilon) / pitch)),
                                       0, int(o.lines.size()));
            ReportObject upper = o;
            upper.lines = o.lines.mid(0, fit);
            upper.height = cut - o.top;
            head.objects.push_back(upper);
            ReportObject lower = o;
            lower.lines = o.lines.mid(fit);
            lower.top = 0;
            lower.height = o.top + o.height - cut;
            if (!lower.lines.isEmpty())
                tail.objects.push_back(lower);
        }
    }

    void Place(const ReportBand& band) {
        ReportBand piece = band;
        for (;;) {
            const double room = m_height - m_y;
            if (piece.height <= room + kEpsilon) {
                Put(piece, piece.height);
                return;
            }
            const bool fresh = m_y <= kEpsilon;
            const double cut = piece.allowSplit ? CutPosition(piece, room) : 0;
            if (cut <= kEpsilon) {
                if (!fresh) {
                    NewSheet();
                    continue;
                }
                // Taller than a whole sheet and nothing to break it at: printed cut off at
                // the sheet's bottom rather than repeated for ever.
                Put(piece, room);
                return;
            }
            ReportBand head, tail;
            Split(piece, cut, head, tail);
            Put(head, cut);
            // What is left below the last line is blank space: it does not need a sheet.
            if (tail.objects.empty())
                return;
            NewSheet();
            piece = std::move(tail);
        }
    }

    const ReportPage& m_page;
    std::vector<PreparedPage>& m_out;
    QString m_today;
    double m_height;
    double m_y = 0;
};

} // namespace

void TReport::Prepare() {
    m_prepared.clear();
    const QString today = DateToStr(Today());
    for (const ReportPage& page : pages)
        if (page.printable)
            Sheets(page, m_prepared, today).Run();
}

} // namespace qv
