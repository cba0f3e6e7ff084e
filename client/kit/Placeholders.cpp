/*
 * Copies a table text in one pass, filling placeholders in order; an inserted value is not scanned
 * again, so a "%s" inside a value stays as text.
 */
#include "client/kit/Placeholders.h"

namespace client {

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A "%" that is the last byte has no kind letter and is copied.
        if (c != '%' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const char kind = text[i + 1];
        if (kind == 's' || kind == 'd') {
            if (next < values.size()) out += values[next];
            ++next;
            ++i;
        } else if (kind == '%') {
            out += '%';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace client
