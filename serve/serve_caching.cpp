#include "serve/serve_caching.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

// The birth option of the present moment (--now, --partner-now): its answer changes with the clock.
constexpr std::string_view kPresentMoment = "now";
// A day: long enough for a client to keep a chart it shows again, short enough that a change of the
// service's preferences reaches it.
constexpr const char* kKeptAnswer = "public, max-age=86400";
constexpr const char* kUnkeptAnswer = "no-store";

bool AsksPresentMoment(const std::string& argument) {
    return argument.starts_with("--") && argument.find('=') == std::string::npos &&
           argument.ends_with(kPresentMoment) &&
           (argument.size() == 2 + kPresentMoment.size() ||
            argument[argument.size() - kPresentMoment.size() - 1] == '-');
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::string> EntityTagOf(const CommandRequest& request, const std::string& version) {
    if (std::ranges::any_of(request.arguments, AsksPresentMoment)) return std::nullopt;
    XXH3_state_t state;
    XXH3_128bits_reset(&state);
    // Each text after its length: no two requests run together into one.
    const auto add = [&state](const std::string& text) {
        const std::uint64_t size = text.size();
        XXH3_128bits_update(&state, &size, sizeof size);
        XXH3_128bits_update(&state, text.data(), text.size());
    };
    add(version);
    add(request.contentType);
    // After the command, the options in the order of their names, as a query's and a body's members come in
    // any order; a repeated option's values in theirs (the last --set of a key counts), the positional ones
    // as given.
    std::vector<std::string> arguments = request.arguments;
    const auto options = std::ranges::find(arguments, "--");
    const auto name = [](const std::string& argument) { return argument.substr(0, argument.find('=')); };
    std::stable_sort(arguments.begin() + 1, options,
                     [&](const std::string& a, const std::string& b) { return name(a) < name(b); });
    for (const std::string& argument : arguments) add(argument);
    const XXH128_hash_t hash = XXH3_128bits_digest(&state);
    char tag[35];
    std::snprintf(tag, sizeof tag, "\"%016llx%016llx\"", static_cast<unsigned long long>(hash.high64),
                  static_cast<unsigned long long>(hash.low64));
    return std::string(tag);
}

bool NamesEntityTag(const std::string& ifNoneMatch, const std::string& tag) {
    std::string_view rest = ifNoneMatch;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string_view named = Trimmed(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (named == "*") return true;
        if (named.starts_with("W/")) named.remove_prefix(2);
        if (named == tag) return true;
    }
    return false;
}

std::vector<std::pair<std::string, std::string>> CachingHeaders(const std::optional<std::string>& tag) {
    if (!tag) return {{"Cache-Control", kUnkeptAnswer}};
    return {{"ETag", *tag}, {"Cache-Control", kKeptAnswer}};
}
