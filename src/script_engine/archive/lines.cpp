/*
 * Cuts a text into lines without copying it. The views stay valid only as long as the caller's
 * text, so a temporary string must not be passed if the result is kept.
 */
#include "script_engine/archive/lines.h"

#include "platform/text.h"

namespace Nimbra::Archive {

std::vector<std::string_view> SplitLines(std::string_view text) {
    text = Platform::Text::WithoutBom(text);
    std::vector<std::string_view> lines;
    const char* start = text.data();
    const char* const end = start + text.size();
    for (const char* at = start; at != end; ++at) {
        if (*at != '\n' && *at != '\r') continue;
        lines.emplace_back(start, at);
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line: "a\r\nb"
        // gives "a" and "b".
        if (*at == '\r' && at + 1 != end && at[1] == '\n') ++at;
        start = at + 1;
    }
    // Takes a last line without a line end. A text that ends in one gets no extra empty line.
    if (start != end) lines.emplace_back(start, end);
    return lines;
}

}  // namespace Nimbra::Archive
