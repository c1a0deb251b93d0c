/*
 * Hands the text on unchanged; any quoting is left to the caller.
 */
#include "app/misc.h"

#include "platform/gui/opener.h"

namespace TMisc {

void Open(const QString& text) {
    qv::SystemOpen(text);
}

} // namespace TMisc
