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

// A text longer than kMostQuoted characters as a message shows it: its beginning, a mark, its length.
void AppendCut(std::string& out, std::string_view text, std::size_t characters, std::string_view close) {
    // The cut text with its mark is no longer than the most quoted: shown again, it stays as it is.
    AppendVisible(out, Beginning(text, kMostQuoted - 3));
    out += "...";
    out += close;
    out += " (" + std::to_string(characters) + " characters)";
}

// A part of a message outside quotes, each word of it (an option's name as typed) cut as a quoted text
// is. Words end at spaces and at the marks that follow a name in a message (':', ';', ',').
void AppendWords(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find_first_of(" :;,", at);
        if (end == at) {
            AppendVisible(out, text.substr(at, 1));
            ++at;
            continue;
        }
        const std::string_view word = text.substr(at, end == std::string_view::npos ? end : end - at);
        if (const std::size_t characters = CharacterCount(word); characters > kMostQuoted)
            AppendCut(out, word, characters, "");
        else
            AppendVisible(out, word);
        at += word.size();
    }
}

} // namespace

std::string ShownToUser(std::string_view message) {
    std::string shown;
    shown.reserve(std::min<std::size_t>(message.size(), 1024));
    for (std::size_t at = 0; at < message.size();) {
        const std::size_t open = message.find('"', at);
        AppendWords(shown, message.substr(at, open == std::string_view::npos ? open : open - at));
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
            AppendCut(shown, quoted, characters, "\"");
        }
        if (close == std::string_view::npos) break;
        at = close + 1;
    }
    return shown;
}
