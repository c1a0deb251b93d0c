#include "lists/recordfilter.h"

#include "platform/codepage.h"
#include "platform/text.h"

namespace qv {

SearchFilter::SearchFilter(const QStringList& typed) {
    for (int i = 0; i < kFields && i < typed.size(); ++i) {
        if (Trim(typed.at(i)).isEmpty())
            continue;
        m_keys[static_cast<size_t>(i)] = LowerCaseAZ(typed.at(i));
        ++m_setCount;
    }
}

bool SearchFilter::Passes(const TScheda& record) const {
    for (int i = 0; i < kFields; ++i) {
        const QString& key = m_keys[static_cast<size_t>(i)];
        if (key.isEmpty())
            continue;
        // The field as read (decoded, trimmed), with A-Z lower-cased, in one reused string.
        const QByteArrayView bytes = record.TrimmedBytes(TScheda::Campo(i + 1));
        m_field.resize(0);
        AppendFromCodePage(m_field, bytes.data(), bytes.size());
        LowerAZ(m_field);
        if (!m_field.contains(key))
            return false;
    }
    return true;
}

// "Sì" in the code page; decoding is one to one, so the bytes decide as the text would.
bool IsFlagged(const TScheda& record) {
    return record.TrimmedBytes(TScheda::Segnala) == QByteArrayView("\x53\xEC", 2);
}

} // namespace qv
