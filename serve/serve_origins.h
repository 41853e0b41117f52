#pragma once
// Which web pages may call the service: its own, whatever name or proxy it is reached by, and those the
// service was started to allow (--allow-origin). A browser names the page's origin in a request's Origin
// header; a page of any other origin is refused, so that a site a user opens cannot use the service.
#include <string>
#include <vector>

struct OriginRule {
    std::vector<std::string> allowed; // "https://example.org", or "*" for every origin
};

// Whether `origin` ("http://localhost:8080") is that of the page the request is served to: its host and
// port are the request's Host ("localhost:8080"), a scheme's default port written or not.
bool IsOwnOrigin(const std::string& origin, const std::string& host);

// Whether the rule allows `origin` beside the service's own.
bool IsAllowedOrigin(const OriginRule& rule, const std::string& origin);

// The value of Access-Control-Allow-Origin for an allowed `origin`: "*" when every origin is allowed.
std::string AllowOriginHeader(const OriginRule& rule, const std::string& origin);
