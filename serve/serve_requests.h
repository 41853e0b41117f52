#pragma once
// A request to the service as a run of the command line: its parameters (of the query, or the members of
// a JSON body) made the command's arguments, and the error document of a request that fails.
#include <string>
#include <vector>

#include "serve/serve_endpoints.h"

// One parameter as sent: a query's `date=1962-02-04`, or a JSON member's value as text.
struct RequestParameter {
    std::string name;
    std::string value;
};

// The members of a JSON body as parameters: a text as it is, a number as JSON writes it, true or false
// for a flag, an array as its items joined by commas (a repeatable option: one parameter an item), null
// left out, and `settings` ({"TrueNodes": 1}) as a `set` parameter for each key. Throws InputError
// (naming the member, or "body") for a body that is no JSON object or a member of another kind.
std::vector<RequestParameter> ParametersOfJson(const std::string& body);

// A run of the command line for a request, and what its answer is.
struct CommandRequest {
    std::vector<std::string> arguments; // without the program's name: {"chart", "--date=1962-02-04", ...}
    std::string contentType;
};

// The formats a request may name for `endpoint`'s command, each with its answer's content type: a
// picture's svg, png or pdf, every other command's json, csv or text.
struct AnswerFormat {
    const char* format;
    const char* contentType;
};
std::vector<AnswerFormat> FormatsOf(const Endpoint& endpoint);
// The format of a request that names none: svg for a picture, else json (where the command line writes
// text).
std::string DefaultFormatOf(const Endpoint& endpoint);

// The arguments of `endpoint`'s command for `parameters`, each option as --name=value (a value may begin
// with '-'), a flag given when true, the positional argument last, and --format json unless the request
// names a format. Throws InputError naming the parameter for one the command does not take, or a flag
// that is not true or false.
CommandRequest CommandRequestOf(const Endpoint& endpoint, const std::vector<RequestParameter>& parameters);

// The error document: {"error": {"field": "date", "message": "kalomithra: --date: ..."}}, field null when
// the message names none. `message` is the command line's one-line message.
std::string ErrorDocument(const std::string& message);
// The field the command line's message names: "date" of "kalomithra: --date: ...", else empty.
std::string FieldOfMessage(const std::string& message);
