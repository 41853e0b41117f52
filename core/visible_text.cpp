/*
 * Walks UTF-8 text one code point at a time with utf8proc, keeping each whose grapheme break class
 * is not Control, CR or LF.
 */
#include "core/visible_text.h"

#include <utf8proc.h>

std::string WithoutControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &character);
        // A byte that starts no valid sequence is kept alone and the walk moves one byte on.
        if (length <= 0) {
            kept += text[at++];
            continue;
        }
        const int kind = utf8proc_get_property(character)->boundclass;
        // CR and LF have break classes of their own, apart from Control, so each is tested by
        // name.
        if (kind != UTF8PROC_BOUNDCLASS_CONTROL && kind != UTF8PROC_BOUNDCLASS_CR && kind != UTF8PROC_BOUNDCLASS_LF)
            kept.append(text.substr(at, static_cast<std::size_t>(length)));
        at += static_cast<std::size_t>(length);
    }
    return kept;
}
