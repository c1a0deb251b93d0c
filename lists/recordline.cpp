#include "lists/recordline.h"

#include "archive/archive.h"
#include "platform/text.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace qv {

namespace {

QString Column(const QString& field, int width)
{
    return LeftStr(field + QString(width, QLatin1Char(' ')), width);
}

// Compares by UTF-16 code units; the folding has been done by the caller.
bool CodeLess(const QString& a, const QString& b)
{
    return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(),
                                        b.utf16() + b.size());
}

} // namespace

QString RecordLine(const TScheda& r)
{
    using F = TScheda::FieldId;
    QString line;
    line.reserve(132 + TScheda::Capacity(F::Note));
    line += Column(r.Field(F::Campo01), 25);
    line += QLatin1String("  ");
    line += Column(r.Field(F::Campo02), 25);
    line += QLatin1String("  ");
    line += Column(r.Field(F::Campo03), 25);
    line += QLatin1String("  Cod. ");
    line += Column(r.Field(F::Codice), 20);
    line += QLatin1String("  Data: ");
    line += Column(r.Field(F::Data), 10);
    line += QLatin1String("  Note: ");
    line += r.Field(F::Note);
    return line;
}

bool LineLess(const QString& a, const QString& b) { return CodeLess(UpperCaseAZ(a), UpperCaseAZ(b)); }

void SortLines(QStringList& lines)
{
    // Fold each line once, not at every comparison: lists may hold many thousand lines.
    std::vector<QString> keys;
    keys.reserve(static_cast<size_t>(lines.size()));
    for (const QString& l : lines)
        keys.push_back(UpperCaseAZ(l));
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qsizetype x, qsizetype y) { return CodeLess(keys[x], keys[y]); });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (qsizetype i : order)
        sorted.append(lines.at(i));
    lines = std::move(sorted);
}

QString FindKey(const QString& typed) { return LowerCaseAZ(typed); }

int FindNext(const QStringList& lines, int current, const QString& key, const QString& lastKey)
{
    const int n = static_cast<int>(lines.size());
    if (n == 0 || key.isEmpty())
        return -1;
    auto hit = [&](int i) { return LowerCaseAZ(lines.at(i)).contains(key); };
    int start = 0;
    if (key != lastKey) {
        if (hit(0))
            return 0;
    } else {
        start = std::clamp(current, 0, n - 1);
    }
    int i = start;
    do {
        i = (i + 1) % n;
        if (hit(i))
            return i;
    } while (i != start);
    return -1;
}

SearchFilter::SearchFilter(const QStringList& typed)
{
    for (int i = 0; i < kFields && i < typed.size(); ++i) {
        if (Trim(typed.at(i)).isEmpty())
            continue;
        m_keys[static_cast<size_t>(i)] = LowerCaseAZ(typed.at(i));
        ++m_setCount;
    }
}

bool SearchFilter::Passes(const TScheda& record) const
{
    for (int i = 0; i < kFields; ++i) {
        const QString& key = m_keys[static_cast<size_t>(i)];
        if (!key.isEmpty() && !LowerCaseAZ(record.Field(TScheda::Campo(i + 1))).contains(key))
            return false;
    }
    return true;
}

void ForEachRecordWithLine(ArchiveFile& open, const QString& chosen,
                           const std::function<void(const TScheda&, qint64)>& handle)
{
    const QString wanted = Trim(chosen);
    while (open.ReadNext())
        if (Trim(RecordLine(open.Record())) == wanted)
            handle(open.Record(), open.Position());
}

bool IsFlagged(const TScheda& record) { return record.Field(TScheda::Segnala) == QStringLiteral("Sì"); }

} // namespace qv
