#include "platform/gui/onelinebox.h"

#include "platform/text.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace qv {

namespace {

// A validator that mends the text instead of refusing it: the box applies what it returns.
class OneLineValidator : public QValidator {
public:
    OneLineValidator(int maxChars, QObject* parent) : QValidator(parent), m_max(maxChars) {}
    int Max() const { return m_max; }

    State validate(QString& text, int& pos) const override {
        // The box holds the text as it will be stored, composed: an accent typed or pasted as a
        // separate mark joins its letter here, so the limit counts the one character it is.
        if (const QString left = Composed(OneLine(text.left(pos))),
            joined = Composed(left + OneLine(text.mid(pos)));
            joined != text) {
            text = joined;
            // The cursor stays after what lay before it; a mark just after it may have joined
            // the letter before it, which then lies before the cursor too.
            pos = static_cast<int>(std::min(left.size(), joined.size()));
            if (pos > 0 && pos < joined.size() && joined.at(pos - 1).isHighSurrogate() &&
                joined.at(pos).isLowSurrogate())
                ++pos;
        }
        if (m_max <= 0)
            return Acceptable;
        qsizetype excess = CharCount(text) - m_max;
        if (excess <= 0)
            return Acceptable;
        // What was typed or pasted last lies just before the cursor: the excess goes from there.
        qsizetype from = pos;
        while (excess > 0 && from > 0) {
            from -= from > 1 && text.at(from - 1).isLowSurrogate() &&
                            text.at(from - 2).isHighSurrogate()
                        ? 2
                        : 1;
            --excess;
        }
        text.remove(from, pos - from);
        pos = static_cast<int>(from);
        if (excess > 0) // more than lies before the cursor: the rest goes from the end
            text = LeftChars(text, m_max);
        pos = std::min(pos, static_cast<int>(text.size()));
        return Acceptable;
    }

private:
    int m_max;
};

} // namespace

void SetOneLineBox(QLineEdit* box, int maxChars) {
    // The box's own maximum length counts UTF-16 units; the validator counts characters.
    box->setMaxLength(32767);
    const QValidator* old = box->validator();
    box->setValidator(new OneLineValidator(maxChars, box));
    if (dynamic_cast<const OneLineValidator*>(old))
        delete old;
}

int MaxChars(const QLineEdit* box) {
    const auto* v = dynamic_cast<const OneLineValidator*>(box->validator());
    return v ? v->Max() : 0;
}

} // namespace qv
