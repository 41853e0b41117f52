#pragma once
// The service's description as an OpenAPI 3 document, made from the endpoints the command line's option
// table gives: each command's path for GET (its options as query parameters) and POST (a JSON object of
// the same options), and the schema of its answer with the units of its numbers.
#include <string>
#include <vector>

#include "cli/serve_endpoints.h"

std::string OpenApiDocument(const std::vector<Endpoint>& endpoints, const std::string& version);
