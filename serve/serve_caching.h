#pragma once
// Answers that clients and caches may keep: the service keeps nothing between requests, so that an
// answer is a function of its request and the program's version (with the preferences of the user the
// service runs as), but where the request asks for the present moment. Such an answer carries a strong
// entity tag made from them, and a request that names it in If-None-Match is answered 304 without
// computing it again.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "serve/serve_requests.h"

// The entity tag of the answer to `request` ("\"3f2a...\"", 128 bits of XXH3 of the version, the
// content type and the arguments, its options in any order alike), or none for a request of the present
// moment.
std::optional<std::string> EntityTagOf(const CommandRequest& request, const std::string& version);

// True when `ifNoneMatch` (the header's value: tags separated by commas, weak or not, or "*") names
// `tag`, as RFC 9110 compares them for If-None-Match (weakly).
bool NamesEntityTag(const std::string& ifNoneMatch, const std::string& tag);

// The headers of an answer that has `tag`, or of one that has none (not to be kept).
std::vector<std::pair<std::string, std::string>> CachingHeaders(const std::optional<std::string>& tag);
