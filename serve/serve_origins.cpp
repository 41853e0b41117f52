/*
 * Compares a browser's Origin, case-insensitively, either with the request's Host or with the
 * origins a rule allows. For Host, a scheme's default port written on one side and left off the
 * other still matches.
 */
#include "serve/serve_origins.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// "host:port" without the scheme's default port.
std::string WithoutDefaultPort(std::string authority, std::string_view scheme) {
    const std::string_view port = scheme == "https" ? ":443" : scheme == "http" ? ":80" : "";
    if (!port.empty() && authority.ends_with(port)) authority.resize(authority.size() - port.size());
    return authority;
}

} // namespace

bool IsOwnOrigin(const std::string& origin, const std::string& host) {
    const std::string lowered = Lowered(origin);
    const std::size_t separator = lowered.find("://");
    // An origin with no "://", or an empty Host, never matches.
    if (separator == std::string::npos || host.empty()) return false;
    const std::string scheme = lowered.substr(0, separator);
    return WithoutDefaultPort(lowered.substr(separator + 3), scheme) == WithoutDefaultPort(Lowered(host), scheme);
}

bool IsAllowedOrigin(const OriginRule& rule, const std::string& origin) {
    return std::ranges::any_of(rule.allowed, [&](const std::string& allowed) {
        // One "*" in the list allows every origin.
        return allowed == "*" || Lowered(allowed) == Lowered(origin);
    });
}

std::string AllowOriginHeader(const OriginRule& rule, const std::string& origin) {
    // The origin is echoed as sent, not lowered.
    return std::ranges::find(rule.allowed, "*") != rule.allowed.end() ? "*" : origin;
}
