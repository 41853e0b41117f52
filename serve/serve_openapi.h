#pragma once
// The service's description as an OpenAPI 3 document, made from the endpoints the command line's option
// table gives: each command's path for GET (its options as query parameters) and POST (a JSON object of
// the same options, with examples), each option typed as the command line reads it (an integer, a
// number, a switch, a list, a date, a time of day, one of the names of the program's tables, with its
// default as the service takes it), the schemas of its answers (the lists too) with the units of their
// numbers, and the error answers.
#include <string>
#include <vector>

#include "serve/serve_endpoints.h"

std::string OpenApiDocument(const std::vector<Endpoint>& endpoints, const std::string& version);
