#include "lists/linesort.h"

#include "lists/recordline.h"
#include "platform/text.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

namespace {

// a-z to A-Z in four UTF-16 code units at once: a unit with its top bit set is never a
// letter, the others are tested against 'a' and 'z' without borrowing into their neighbours.
std::uint64_t FoldAZ4(std::uint64_t x) {
    constexpr std::uint64_t kTop = 0x8000800080008000ull;
    const std::uint64_t low = x & ~kTop;
    const std::uint64_t atLeastA = (low | kTop) - 0x0061006100610061ull;
    const std::uint64_t atMostZ = 0x807A807A807A807Aull - low;
    const std::uint64_t letters = atLeastA & atMostZ & ~x & kTop;
    return x - (letters >> 10); // 0x8000 >> 10 is 0x20, the distance from a to A
}

// The lists' order without folded copies of the lines: long lists are sorted often, and
// their lines share long runs of equal text, so four units are compared at a time.
int CompareFolded(QStringView a, QStringView b) {
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t x, y;
        std::memcpy(&x, pa + i, sizeof x);
        std::memcpy(&y, pb + i, sizeof y);
        if (x != y && FoldAZ4(x) != FoldAZ4(y))
            break; // the scalar loop below finds which of the four differs
    }
    for (; i < n; ++i) {
        const char16_t ca = UpperAZ(pa[i]);
        const char16_t cb = UpperAZ(pb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Where SortLines cuts long lines: after each padded column of a record line (a column
// goes with the text before it), then the rest.
constexpr int kPieces = int(kLineColumns.size());
constexpr auto kCuts = [] {
    std::array<qsizetype, kPieces + 1> cuts{};
    for (size_t p = 0; p < kLineColumns.size(); ++p)
        cuts[p + 1] = LineColumnEnd(p);
    return cuts;
}();
// A piece is hashed in whole eight-byte words, and the pieces are folded four units at a
// time.
static_assert([] {
    for (int p = 0; p < kPieces; ++p)
        if (kCuts[p + 1] - kCuts[p] < 4)
            return false;
    return true;
}());
static_assert(kCuts[kPieces] % 4 == 0);

// The distinct values of one piece of the lines, numbered by first appearance: an
// open-addressing table over the folded texts, which a long list looks up once per line.
class PieceIds {
public:
    explicit PieceIds(qsizetype width) : m_width(static_cast<size_t>(width)), m_slots(256, 0) {}

    quint32 Id(const char16_t* piece) {
        const std::uint64_t hash = Hash(piece);
        const size_t mask = m_slots.size() - 1;
        for (size_t s = hash & mask;; s = (s + 1) & mask) {
            const quint32 slot = m_slots[s];
            if (slot == 0)
                return Add(s, piece, hash);
            const size_t id = slot - 1;
            if (m_hashes[id] == hash &&
                std::memcmp(m_texts.data() + id * m_width, piece, m_width * sizeof(char16_t)) == 0)
                return static_cast<quint32>(id);
        }
    }
    size_t Count() const { return m_hashes.size(); }
    std::u16string_view Text(size_t id) const { return {m_texts.data() + id * m_width, m_width}; }

private:
    // Over whole words: the last one overlaps the one before it when the width is not a
    // multiple of four units (every piece is at least that wide).
    std::uint64_t Hash(const char16_t* piece) const {
        const auto* bytes = reinterpret_cast<const char*>(piece);
        const size_t size = m_width * sizeof(char16_t);
        std::uint64_t h = size;
        const auto mix = [&h](const char* at) {
            std::uint64_t w;
            std::memcpy(&w, at, sizeof w);
            h = (h ^ w) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        };
        for (size_t i = 0; i + 8 <= size; i += 8)
            mix(bytes + i);
        mix(bytes + size - 8);
        return h ^ (h >> 32);
    }
    quint32 Add(size_t slot, const char16_t* piece, std::uint64_t hash) {
        const auto id = static_cast<quint32>(m_hashes.size());
        m_texts.insert(m_texts.end(), piece, piece + m_width);
        m_hashes.push_back(hash);
        m_slots[slot] = id + 1;
        if (m_hashes.size() * 2 > m_slots.size()) { // half full at most, so probes stay short
            std::vector<quint32> table(m_slots.size() * 2, 0);
            const size_t mask = table.size() - 1;
            for (size_t i = 0; i < m_hashes.size(); ++i) {
                size_t s = m_hashes[i] & mask;
                while (table[s] != 0)
                    s = (s + 1) & mask;
                table[s] = static_cast<quint32>(i + 1);
            }
            m_slots = std::move(table);
        }
        return id;
    }

    size_t m_width;
    std::vector<char16_t> m_texts; // by number, m_width units each
    std::vector<std::uint64_t> m_hashes;
    std::vector<quint32> m_slots; // number + 1, or 0 when free
};

// Between lines equal in all their pieces: the rest of the lines decides, and between
// equal lines the order they came in.
bool RestLess(const QStringList& lines, quint32 a, quint32 b) {
    const int c = CompareFolded(QStringView(lines.at(a)).mid(kCuts[kPieces]),
                                QStringView(lines.at(b)).mid(kCuts[kPieces]));
    return c != 0 ? c < 0 : a < b;
}

struct Item {
    std::array<quint32, kPieces> rank; // numbers of appearance, then ranks
    quint32 index;
};

// Each piece of each line, folded, gets the number of its first appearance among the same
// pieces.
std::vector<Item> NumberPieces(const QStringList& lines, std::vector<PieceIds>& ids) {
    std::vector<Item> items(static_cast<size_t>(lines.size()));
    std::array<char16_t, kCuts[kPieces]> text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        std::memcpy(text.data(), QStringView(lines.at(i)).utf16(), sizeof text);
        for (size_t k = 0; k < text.size(); k += 4) {
            std::uint64_t w;
            std::memcpy(&w, &text[k], sizeof w);
            w = FoldAZ4(w);
            std::memcpy(&text[k], &w, sizeof w);
        }
        Item& item = items[static_cast<size_t>(i)];
        item.index = static_cast<quint32>(i);
        for (int p = 0; p < kPieces; ++p)
            item.rank[p] = ids[static_cast<size_t>(p)].Id(text.data() + kCuts[p]);
    }
    return items;
}

// Numbers of appearance to ranks: folded pieces of one width compare by code. Returns the
// bits each piece's ranks take; pieces have few distinct values in practice, so the ranks
// of a line usually fit one number.
std::array<int, kPieces> RankPieces(const std::vector<PieceIds>& ids, std::vector<Item>& items) {
    std::array<int, kPieces> bits{};
    for (int p = 0; p < kPieces; ++p) {
        const PieceIds& piece = ids[static_cast<size_t>(p)];
        std::vector<quint32> order(piece.Count());
        std::iota(order.begin(), order.end(), quint32(0));
        std::sort(order.begin(), order.end(),
                  [&piece](quint32 a, quint32 b) { return piece.Text(a) < piece.Text(b); });
        std::vector<quint32> rankOf(order.size());
        for (size_t r = 0; r < order.size(); ++r)
            rankOf[order[r]] = static_cast<quint32>(r);
        for (Item& item : items)
            item.rank[p] = rankOf[item.rank[p]];
        bits[p] = std::bit_width(order.size());
    }
    return bits;
}

// The lines in the order of the sorted entries, each naming its line by index, moved out of
// lines.
template <class Entries> QStringList Gathered(QStringList& lines, const Entries& sorted) {
    QStringList gathered;
    gathered.reserve(lines.size());
    for (const auto& entry : sorted)
        gathered.append(std::move(lines[entry.index]));
    return gathered;
}

// The lines sorted by their ranks side by side in one number, moved out of lines.
QStringList SortedByPackedRanks(QStringList& lines, const std::vector<Item>& items,
                                const std::array<int, kPieces>& bits) {
    struct Keyed {
        std::uint64_t key; // the ranks side by side
        quint32 index;
    };
    std::vector<Keyed> keyed(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        std::uint64_t key = 0;
        for (int p = 0; p < kPieces; ++p)
            key = (key << bits[p]) | items[i].rank[p];
        keyed[i] = {key, items[i].index};
    }
    // By key, a digit at a time from the lowest: each pass keeps the order of equal digits,
    // so lines of equal keys stay in the order they came in. Comparing keys instead costs a
    // mispredicted branch at nearly every step.
    constexpr int kDigit = 11;
    const int keyBits = std::accumulate(bits.cbegin(), bits.cend(), 0);
    std::vector<Keyed> passed(keyed.size());
    for (int shift = 0; shift < keyBits; shift += kDigit) {
        std::array<size_t, size_t(1) << kDigit> start{};
        const auto digit = [shift](const Keyed& k) {
            return (k.key >> shift) & ((1u << kDigit) - 1);
        };
        for (const Keyed& k : keyed)
            ++start[digit(k)];
        std::exclusive_scan(start.begin(), start.end(), start.begin(), size_t(0));
        for (const Keyed& k : keyed)
            passed[start[digit(k)]++] = k;
        keyed.swap(passed);
    }
    // Lines of one key are equal in all their pieces: the rest of the lines decides.
    for (auto run = keyed.begin(); run != keyed.end();) {
        const std::uint64_t key = run->key;
        const auto end =
            std::find_if(run, keyed.end(), [key](const Keyed& k) { return k.key != key; });
        if (end - run > 1)
            std::sort(run, end, [&lines](const Keyed& a, const Keyed& b) {
                return RestLess(lines, a.index, b.index);
            });
        run = end;
    }
    return Gathered(lines, keyed);
}

// The lines sorted by their ranks one piece after another, moved out of lines.
QStringList SortedByRanks(QStringList& lines, std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [&lines](const Item& a, const Item& b) {
        return a.rank != b.rank ? a.rank < b.rank : RestLess(lines, a.index, b.index);
    });
    return Gathered(lines, items);
}

} // namespace

// Long lists are sorted by ranks instead of texts: comparing two lines of a long list
// means fetching both from wherever they lie in memory, and the comparisons, not the lines,
// then cost most of the time. Lines cut at the same places compare as their pieces in turn,
// so a line is ranked by its leading pieces (the columns before the note), each among the
// same pieces of the other lines, and the rest of the line decides only between lines equal
// in all of them.
void SortLines(QStringList& lines) {
    const bool ranked = lines.size() >= 1024 &&
                        std::all_of(lines.cbegin(), lines.cend(),
                                    [](const QString& l) { return l.size() >= kCuts[kPieces]; });
    if (!ranked) {
        std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
            return CompareFolded(a, b) < 0;
        });
        return;
    }
    std::vector<PieceIds> ids;
    for (int p = 0; p < kPieces; ++p)
        ids.emplace_back(kCuts[p + 1] - kCuts[p]);
    std::vector<Item> items = NumberPieces(lines, ids);
    const std::array<int, kPieces> bits = RankPieces(ids, items);
    if (std::accumulate(bits.cbegin(), bits.cend(), 0) <= 64)
        lines = SortedByPackedRanks(lines, items, bits);
    else
        lines = SortedByRanks(lines, items);
}

} // namespace qv
