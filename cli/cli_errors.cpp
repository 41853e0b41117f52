#include "cli/cli_errors.h"

#include <cstdio>

namespace {

bool ContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The characters of a UTF-8 text (bytes that begin one; a stray byte counts as one).
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += ContinuationByte(c) ? 0 : 1;
    return count;
}

// The first `characters` characters of `text`, never half of one.
std::string_view Beginning(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (!ContinuationByte(text[end]) && seen++ == characters) break;
    }
    return text.substr(0, end);
}

void AppendVisible(std::string& out, std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            out += "\\0";
        } else if ((byte < 0x20 && c != '\n') || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
}

} // namespace

std::string ShownToUser(std::string_view message) {
    std::string shown;
    shown.reserve(std::min<std::size_t>(message.size(), 1024));
    for (std::size_t at = 0; at < message.size();) {
        const std::size_t open = message.find('"', at);
        AppendVisible(shown, message.substr(at, open == std::string_view::npos ? open : open - at));
        if (open == std::string_view::npos) break;
        // A quote without its end runs to the end of the message.
        const std::size_t close = message.find('"', open + 1);
        const std::string_view quoted =
            message.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
        const std::size_t characters = CharacterCount(quoted);
        shown += '"';
        if (characters <= kMostQuoted) {
            AppendVisible(shown, quoted);
            shown += '"';
        } else {
            // The cut text with its mark is no longer than the most quoted: shown again, it stays as it is.
            AppendVisible(shown, Beginning(quoted, kMostQuoted - 3));
            shown += "...\" (" + std::to_string(characters) + " characters)";
        }
        if (close == std::string_view::npos) break;
        at = close + 1;
    }
    return shown;
}
