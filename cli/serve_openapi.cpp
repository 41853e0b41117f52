/*
 * Turns a list of endpoints into an OpenAPI 3.0.3 document, returned as JSON text indented by two
 * spaces. Each endpoint gets a path `/v1/<command>` with a GET operation, whose options are query
 * parameters, and a POST operation, whose options are a JSON body. Both operations share one set
 * of responses. An answer schema is registered under components/schemas only when IsSchemaName
 * accepts the endpoint's schema name, and AnswerContent makes the same check before it writes a
 * `$ref`, so the two checks must stay in step. The error schema and the health path are always
 * added.
 */
#include "cli/serve_openapi.h"

#include <algorithm>

#include "cli/report.h"

namespace {

// The pointer is only valid if OpenApiDocument puts a schema under exactly this name.
Json Reference(const std::string& schema) {
    return JsonObject({{"$ref", "#/components/schemas/" + schema}});
}

// A flag is tested first, so an option that is both a flag and repeatable is described as a
// boolean.
Json ValueSchema(const EndpointOption& option) {
    if (option.flag) return JsonObject({{"type", "boolean"}});
    if (option.repeatable) return JsonObject({{"type", "array"}, {"items", JsonObject({{"type", "string"}})}});
    return JsonObject({{"type", "string"}});
}

// Appends the form in parentheses after the description, and gives the bare description when the
// form is empty.
std::string DescriptionOf(const EndpointOption& option) {
    return option.form.empty() ? option.description : option.description + " (" + option.form + ")";
}

// Every option becomes an optional query parameter. With `explode` true, a repeatable option is
// sent as the same key repeated, one value each.
Json Parameters(const Endpoint& endpoint) {
    Json parameters = Json::array();
    for (const EndpointOption& option : endpoint.options)
        parameters.push_back(JsonObject({{"name", option.name},
                                         {"in", "query"},
                                         {"description", DescriptionOf(option)},
                                         {"required", false},
                                         {"schema", ValueSchema(option)},
                                         {"explode", true}}));
    return parameters;
}

// The POST body lists the same options as properties. With `additionalProperties` false, a body
// holding any other name does not match the schema.
Json BodySchema(const Endpoint& endpoint) {
    Json properties = Json::object();
    for (const EndpointOption& option : endpoint.options) {
        Json schema = ValueSchema(option);
        schema["description"] = DescriptionOf(option);
        properties[option.name] = std::move(schema);
    }
    // Only an endpoint with an option named "set" gets the extra "settings" object, whose values
    // may be strings or numbers.
    const bool takesSettings = std::ranges::any_of(endpoint.options, [](const EndpointOption& o) { return o.name == "set"; });
    if (takesSettings)
        properties["settings"] = JsonObject(
            {{"type", "object"},
             {"description", "Keys of the preference file and their values, as {\"TrueNodes\": 1}: one set each"},
             {"additionalProperties", JsonObject({{"oneOf", Json::array({JsonObject({{"type", "string"}}),
                                                                         JsonObject({{"type", "number"}})})}})}});
    return JsonObject({{"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}});
}

// For example, command "transits" gives "kalomithra-transits", the name TransitsReport passes to
// SchemaHead.
std::string SchemaOf(const Endpoint& endpoint) {
    return "kalomithra-" + endpoint.command;
}

// The "picture" command answers only in binary SVG, PNG or PDF and has no JSON schema. Every other
// command answers in JSON or CSV.
Json AnswerContent(const Endpoint& endpoint) {
    const auto binary = [] { return JsonObject({{"schema", JsonObject({{"type", "string"}, {"format", "binary"}})}}); };
    if (endpoint.command == "picture")
        return JsonObject({{"image/svg+xml", binary()}, {"image/png", binary()}, {"application/pdf", binary()}});
    // If the name is not a known schema, the JSON answer is described as a plain object instead of
    // a `$ref`, which would point at nothing.
    const std::string schema = SchemaOf(endpoint);
    Json content = JsonObject(
        {{"application/json",
          JsonObject({{"schema", IsSchemaName(schema) ? Reference(schema) : JsonObject({{"type", "object"}})}})}});
    content["text/csv"] = JsonObject({{"schema", JsonObject({{"type", "string"}})}});
    return content;
}

// All error statuses share the "error" component schema.
Json ErrorResponse(const char* description) {
    return JsonObject({{"description", description},
                       {"content", JsonObject({{"application/json", JsonObject({{"schema", Reference("error")}})}})}});
}

// GET and POST of a command get identical responses.
Json Responses(const Endpoint& endpoint) {
    return JsonObject(
        {{"200", JsonObject({{"description", "The answer, as `kalomithra " + endpoint.command +
                                                  "` writes it for the same options (JSON unless format names another)"},
                             {"content", AnswerContent(endpoint)}})},
         {"400", ErrorResponse("A bad option: the command line's one-line message, and the field it names")},
         {"500", ErrorResponse("A failure while computing, a worker that ended, or a request past its time")},
         {"503", ErrorResponse("Every worker busy and the queue full")}});
}

// The POST operationId gets a "_post" suffix, so GET and POST of one command have different ids.
Json Operation(const Endpoint& endpoint, bool post) {
    Json operation = JsonObject({{"summary", endpoint.description},
                                 {"operationId", endpoint.command + (post ? "_post" : "")},
                                 {"tags", Json::array({endpoint.command})}});
    if (post)
        operation["requestBody"] = JsonObject(
            {{"required", false},
             {"content", JsonObject({{"application/json", JsonObject({{"schema", BodySchema(endpoint)}})}})}});
    else
        operation["parameters"] = Parameters(endpoint);
    operation["responses"] = Responses(endpoint);
    return operation;
}

// An answer's schema: its name, version and the units of its numbers, as every answer's head holds them.
Json AnswerSchema(const std::string& name) {
    // The schema is built from the same head an answer starts with. Each unit key becomes a string
    // property described by its text, and `version` is pinned by an enum to the head's current
    // version.
    const Json head = SchemaHead(name.c_str());
    Json units = Json::object();
    for (const auto& [key, text] : head.at("units").items())
        units[key] = JsonObject({{"type", "string"}, {"description", text}});
    return JsonObject(
        {{"type", "object"},
         {"description", "The JSON of the command line's --format json: schema, version, units, and a member a "
                         "section, its numbers at full precision"},
         {"required", Json::array({"schema", "version"})},
         {"properties",
          JsonObject({{"schema", JsonObject({{"type", "string"}, {"enum", Json::array({name})}})},
                      {"version", JsonObject({{"type", "integer"}, {"enum", Json::array({head.at("version")})}})},
                      {"units", JsonObject({{"type", "object"}, {"properties", std::move(units)}})}})},
         {"additionalProperties", true}});
}

// `field` is nullable, as OpenAPI 3.0 expresses null, for messages that name no option.
Json ErrorSchema() {
    const Json text = JsonObject({{"type", "string"}});
    const Json error =
        JsonObject({{"type", "object"},
                    {"properties",
                     JsonObject({{"field", JsonObject({{"type", "string"},
                                                       {"nullable", true},
                                                       {"description", "The option at fault, or null"}})},
                                 {"message", JsonObject({{"type", "string"},
                                                         {"description", "The command line's one-line message"}})}})}});
    return JsonObject({{"type", "object"}, {"properties", JsonObject({{"error", error}})}});
}

// Only GET is described for health. It takes no parameters.
Json HealthPath() {
    const Json number = JsonObject({{"type", "integer"}});
    const Json schema = JsonObject(
        {{"type", "object"},
         {"properties", JsonObject({{"status", JsonObject({{"type", "string"}, {"enum", Json::array({"ok"})}})},
                                    {"version", JsonObject({{"type", "string"}})},
                                    {"workers", number},
                                    {"busy", number}})}});
    return JsonObject(
        {{"get", JsonObject({{"summary", "Whether the service answers: its version and its workers, all and busy"},
                             {"operationId", "health"},
                             {"responses",
                              JsonObject({{"200", JsonObject({{"description", "The service answers"},
                                                              {"content", JsonObject({{"application/json",
                                                                                       JsonObject({{"schema", schema}})}})}})}})}})}});
}

} // namespace

// Endpoints are walked in order. A command that appears twice overwrites its earlier path and
// schema.
std::string OpenApiDocument(const std::vector<Endpoint>& endpoints, const std::string& version) {
    Json paths = Json::object();
    // The error schema is seeded before the loop so every ErrorResponse reference resolves, even
    // with no endpoints.
    Json schemas = JsonObject({{"error", ErrorSchema()}});
    for (const Endpoint& endpoint : endpoints) {
        paths["/v1/" + endpoint.command] =
            JsonObject({{"get", Operation(endpoint, false)}, {"post", Operation(endpoint, true)}});
        if (IsSchemaName(SchemaOf(endpoint))) schemas[SchemaOf(endpoint)] = AnswerSchema(SchemaOf(endpoint));
    }
    // Health is added after the loop, so it replaces any endpoint whose command is "health".
    paths["/v1/health"] = HealthPath();
    const Json info = JsonObject(
        {{"title", "Kalomithra Hora"},
         {"version", version},
         {"description", "The answers of the kalomithra command line over HTTP: each command's options as query "
                         "parameters or a JSON body, and the same JSON as its --format json, byte for byte. "
                         "Every answer carries the program's version in the header Kalomithra-Version."}});
    // Two-space indentation plus a final newline.
    return JsonObject({{"openapi", "3.0.3"},
                       {"info", info},
                       {"paths", std::move(paths)},
                       {"components", JsonObject({{"schemas", std::move(schemas)}})}})
               .dump(2) +
           "\n";
}
