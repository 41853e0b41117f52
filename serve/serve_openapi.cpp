/*
 * Builds the service's OpenAPI 3.0.3 description as indented JSON text. OpenApiDocument gives each
 * endpoint a path "/v1/<command>" with two operations: GET, whose options are query parameters,
 * and POST, whose options are members of a JSON body. Both forms get each option's schema from
 * ValueSchema and its text from DescriptionOf, so they describe the same values. Options that take
 * names get their enumerations from the program's name table, found through ChoiceKindOf and built
 * once. Answer schemas and error responses sit under components and are referred to by name, and
 * the health path is added last with a schema of its own.
 */
#include "serve/serve_openapi.h"

#include <algorithm>

#include "cli/choice_names.h"
#include "cli/report.h"
#include "serve/serve_openapi_examples.h"
#include "serve/serve_requests.h"

namespace {

// What the command line reads as a date ("1962-02-04", the year in four digits or more, before the
// common era with a '-'), a time of day ("05:00", "5:00:07.123") and a date with a time after a space
// or a 'T'.
constexpr const char* kDate = "-?[0-9]{4,}-[0-9]{1,2}-[0-9]{1,2}";
// ValueSchema adds the "^" and "$" anchors around these, so a value must match whole;
// "5:00:07.123" reads as hour 5, minute 00, second 07 and fraction 123.
constexpr const char* kTime = "[0-9]{1,2}:[0-9]{1,2}(:[0-9]+(\\.[0-9]+)?)?";

// The name must be one that OpenApiDocument puts under components/schemas, or the reference points
// at nothing.
Json Reference(const std::string& schema) {
    return JsonObject({{"$ref", "#/components/schemas/" + schema}});
}

// The names are those that ErrorResponses defines: BadInput, OtherSite, TooLarge, NotJson, Failed,
// Full and Refused.
Json ResponseReference(const std::string& response) {
    return JsonObject({{"$ref", "#/components/responses/" + response}});
}

Json Text() {
    return JsonObject({{"type", "string"}});
}

Json Enumeration(const std::vector<std::string>& names) {
    return JsonObject({{"type", "string"}, {"enum", Json(names)}});
}

Json ArrayOf(Json items) {
    return JsonObject({{"type", "array"}, {"items", std::move(items)}});
}

// Each spelling `option` takes of a kind of choices, as its table writes them: each choice's name, its
// other names and its title where that is read as another name, its value where the kind takes values,
// then the name of them all where the option takes a list of them.
std::vector<std::string> SpellingsOf(const ChoiceKind& kind, const std::string& option) {
    // `names` keeps the spellings in the order found, and `folded` keeps their folded keys beside
    // them so that later duplicates can be spotted.
    std::vector<std::string> names, folded;
    const auto add = [&](const std::string& name) {
        // Spellings are compared after folding with the kind's optionalWord, so two spellings that
        // fold alike appear once and the first is kept; a title that folds to its choice's name is
        // dropped.
        std::string key = FoldedChoiceName(name, kind.optionalWord);
        if (std::ranges::find(folded, key) != folded.end()) return;
        names.push_back(name);
        folded.push_back(std::move(key));
    };
    for (const NamedChoice& choice : kind.choices) {
        add(choice.name);
        for (const std::string& other : choice.otherNames) add(other);
        add(choice.title);
    }
    // Values are appended as decimal text after every name and do not pass through the folded
    // check.
    if (kind.takesValues)
        for (const NamedChoice& choice : kind.choices) names.push_back(std::to_string(choice.value));
    // The all-choices name is added only when the kind's main option is this option, as
    // "--ayanamsa" for "ayanamsa", and not when the option is one of the kind's otherOptions.
    if (!kind.every.empty() && kind.option == "--" + option) names.push_back(kind.every);
    // Appended for listed kinds; AnswerSchemas pairs this spelling with a list schema in the
    // answer.
    if (kind.listed) names.push_back("list");
    return names;
}

// The kind of choices an option takes by its name ("ayanamsa"), from the program's one table of names;
// none for an option that takes no name.
const ChoiceKind* ChoiceKindOf(const std::string& option) {
    // Built on the first call and kept for the program's life, so the pointers this returns stay
    // valid.
    static const std::vector<ChoiceKind> kinds = NameTables();
    const std::string named = "--" + option;
    // Matches either the kind's own option or any of its other option spellings; the first kind in
    // table order wins.
    const auto kind = std::ranges::find_if(kinds, [&](const ChoiceKind& k) {
        return k.option == named || std::ranges::find(k.otherOptions, named) != k.otherOptions.end();
    });
    return kind == kinds.end() ? nullptr : &*kind;
}

// A LIST option takes its items joined by commas, as Parameters and the default splitting below
// expect.
bool IsList(const EndpointOption& option) {
    return option.form == "LIST";
}

// The schema of one value of `option` as the command line reads it.
Json ValueSchema(const Endpoint& endpoint, const EndpointOption& option) {
    // The order of checks matters: flags and repeatable options return before any name lookup or
    // default, so they get no enumeration and no default from defaultValue.
    if (option.flag) return JsonObject({{"type", "boolean"}, {"default", false}});
    if (option.repeatable) return ArrayOf(Text());
    // The choices of "format" come from the endpoint's own formats, not the name table, and its
    // default is the endpoint's default.
    if (option.name == "format") {
        std::vector<std::string> names;
        for (const AnswerFormat& format : FormatsOf(endpoint)) names.emplace_back(format.format);
        Json schema = Enumeration(names);
        schema["default"] = DefaultFormatOf(endpoint);
        return schema;
    }
    Json schema;
    const ChoiceKind* kind = ChoiceKindOf(option.name);
    // Names from the table come before option.members; an option with neither falls through to the
    // type and form checks.
    const std::vector<std::string> names = kind ? SpellingsOf(*kind, option.name) : option.members;
    // The list check comes before the names check, so a list option that takes names becomes an
    // array of that enumeration.
    if (IsList(option)) {
        schema = ArrayOf(names.empty() ? Text() : Enumeration(names));
    } else if (!names.empty()) {
        schema = Enumeration(names);
        // A year may be given in days, as 365.25.
        if (option.name == "year")
            schema = JsonObject({{"anyOf", Json::array({schema, JsonObject({{"type", "number"}})})}});
    } else if (option.type == "INT" || option.type == "UINT") {
        schema = JsonObject({{"type", "integer"}});
    } else if (option.type == "FLOAT" || option.form == "DEG") {
        schema = JsonObject({{"type", "number"}});
    } else if (option.form == "DATE") {
        // "1962-02-04" and "-0500-3-1" match; "62-02-04" does not, since the year needs at least
        // four digits.
        schema =
            JsonObject({{"type", "string"}, {"format", "date"}, {"pattern", std::string("^") + kDate + "$"}});
    } else if (option.form == "MOMENT") {
        // Either a date alone or a date followed by a time after a space or 'T', as
        // "1962-02-04T05:00".
        schema =
            JsonObject({{"type", "string"}, {"pattern", std::string("^") + kDate + "([ T]" + kTime + ")?$"}});
    } else if (option.form == "TIME") {
        schema = JsonObject({{"type", "string"}, {"pattern", std::string("^") + kTime + "$"}});
    } else {
        schema = Text();
    }
    // Only optional options get a default. A list default is split at each comma and "start <=
    // size" keeps a final empty item: for "a," the first pass pushes "a" and sets start to 2, and
    // the second pass pushes "" before start becomes 3.
    if (!option.defaultValue.empty() && !option.required) {
        const std::string& value = option.defaultValue;
        if (IsList(option)) {
            Json items = Json::array();
            for (std::size_t start = 0; start <= value.size();) {
                const std::size_t end = std::min(value.find(',', start), value.size());
                items.push_back(value.substr(start, end - start));
                start = end + 1;
            }
            schema["default"] = std::move(items);
        } else if (schema.value("type", "") == "integer") {
            schema["default"] = std::stoll(value);
        } else if (schema.value("type", "") == "number") {
            schema["default"] = std::stod(value);
        } else {
            schema["default"] = value;
        }
    }
    return schema;
}

// For "format", the description is rebuilt from the endpoint: its formats joined by ", " and then
// its default in parentheses.
std::string DescriptionOf(const Endpoint& endpoint, const EndpointOption& option) {
    // The service's formats and its default, where the command line's help names its own.
    if (option.name == "format") {
        std::string names;
        for (const AnswerFormat& format : FormatsOf(endpoint))
            names += (names.empty() ? "" : ", ") + std::string(format.format);
        return "The answer's format: " + names + " (default " + DefaultFormatOf(endpoint) + ")";
    }
    // An option with a form has it appended in parentheses, so a DATE option ends with " (DATE)".
    std::string description =
        option.form.empty() ? option.description : option.description + " (" + option.form + ")";
    // Only single-name options get the note on comparison; list options that take names do not.
    if (ChoiceKindOf(option.name) && !IsList(option))
        description += "; names are compared in any case, by their letters and digits";
    return description;
}

// One query parameter for each option, with the same schema and description the POST body uses,
// then the If-None-Match header last.
Json Parameters(const Endpoint& endpoint) {
    Json parameters = Json::array();
    for (const EndpointOption& option : endpoint.options) {
        Json parameter = JsonObject({{"name", option.name},
                                     {"in", "query"},
                                     {"description", DescriptionOf(endpoint, option)},
                                     {"required", option.required},
                                     {"schema", ValueSchema(endpoint, option)}});
        // A list as the command line takes it, its items joined by commas; a repeatable option once a value.
        if (IsList(option)) parameter["explode"] = false;
        // Set after the list case, so an option that is both a list and repeatable ends with
        // explode true.
        if (option.repeatable) parameter["explode"] = true;
        parameters.push_back(std::move(parameter));
    }
    parameters.push_back(
        JsonObject({{"name", "If-None-Match"},
                    {"in", "header"},
                    {"description", "The ETag of an answer the client holds: 304 if it is still the answer"},
                    {"required", false},
                    {"schema", Text()}}));
    return parameters;
}

// The "set" option is what brings the "settings" object into the POST body.
bool TakesSettings(const Endpoint& endpoint) {
    return std::ranges::any_of(endpoint.options, [](const EndpointOption& o) { return o.name == "set"; });
}

// The body's keys are the option names, each with its value schema and the description merged into
// that schema.
Json BodySchema(const Endpoint& endpoint) {
    Json properties = Json::object();
    Json required = Json::array();
    for (const EndpointOption& option : endpoint.options) {
        Json schema = ValueSchema(endpoint, option);
        schema["description"] = DescriptionOf(endpoint, option);
        properties[option.name] = std::move(schema);
        if (option.required) required.push_back(option.name);
    }
    // Sits beside the "set" property, and its values may be text or numbers.
    if (TakesSettings(endpoint))
        properties["settings"] =
            JsonObject({{"type", "object"},
                        {"description",
                         "Keys of the preference file and their values, as {\"TrueNodes\": 1}: one set each"},
                        {"additionalProperties",
                         JsonObject({{"oneOf", Json::array({Text(), JsonObject({{"type", "number"}})})}})}});
    Json schema = JsonObject({{"type", "object"}, {"properties", std::move(properties)}});
    // Left out when nothing is required, since OpenAPI 3.0 wants at least one name in "required".
    if (!required.empty()) schema["required"] = std::move(required);
    // A body key that is not an option name (or "settings") does not fit the schema.
    schema["additionalProperties"] = false;
    return schema;
}

// Command "dasa" gives "kalomithra-dasa"; AnswerSchemas and OpenApiDocument both use this name.
std::string SchemaOf(const Endpoint& endpoint) {
    return "kalomithra-" + endpoint.command;
}

// The schemas of the JSON answers of `endpoint`: its own, and the lists its options' "list" asks for.
std::vector<std::string> AnswerSchemas(const Endpoint& endpoint) {
    std::vector<std::string> schemas;
    // A command's own schema is added only when IsSchemaName knows the name, so a command may have
    // none.
    if (IsSchemaName(SchemaOf(endpoint))) schemas.push_back(SchemaOf(endpoint));
    for (const EndpointOption& option : endpoint.options) {
        const ChoiceKind* kind = ChoiceKindOf(option.name);
        if (!kind || !kind->listed) continue;
        // "dasa" lists with the dasa-systems schema and every other listed kind with the choices
        // schema; each schema is added at most once.
        const std::string list = option.name == "dasa" ? "kalomithra-dasa-systems" : "kalomithra-choices";
        if (std::ranges::find(schemas, list) == schemas.end()) schemas.push_back(list);
    }
    // `dasa --list`.
    if (std::ranges::any_of(endpoint.options,
                            [](const EndpointOption& o) { return o.flag && o.name == "list"; }) &&
        std::ranges::find(schemas, "kalomithra-dasa-systems") == schemas.end())
        schemas.push_back("kalomithra-dasa-systems");
    return schemas;
}

Json JsonAnswerSchema(const Endpoint& endpoint) {
    const std::vector<std::string> schemas = AnswerSchemas(endpoint);
    // With no known schema, any object is allowed; with one, a direct reference; with more, a
    // oneOf of references.
    if (schemas.empty()) return JsonObject({{"type", "object"}});
    if (schemas.size() == 1) return Reference(schemas.front());
    Json choices = Json::array();
    for (const std::string& schema : schemas) choices.push_back(Reference(schema));
    return JsonObject({{"oneOf", std::move(choices)}});
}

Json AnswerContent(const Endpoint& endpoint) {
    Json content = Json::object();
    for (const AnswerFormat& format : FormatsOf(endpoint)) {
        // Parameters after ';' are dropped, so "text/plain; charset=utf-8" becomes the key
        // "text/plain"; two formats of one type share a key and the later one replaces the
        // earlier.
        const std::string type =
            std::string(format.contentType).substr(0, std::string(format.contentType).find(';'));
        // JSON uses the answer schemas, text and SVG are strings, and every other type is binary.
        if (type == "application/json")
            content[type] = JsonObject({{"schema", JsonAnswerSchema(endpoint)}});
        else if (type.starts_with("text/") || type == "image/svg+xml")
            content[type] = JsonObject({{"schema", Text()}});
        else
            content[type] = JsonObject({{"schema", JsonObject({{"type", "string"}, {"format", "binary"}})}});
    }
    return content;
}

Json HeaderOf(const char* description) {
    return JsonObject({{"description", description}, {"schema", Text()}});
}

// The same headers are shown for every 200 answer of every endpoint.
Json AnswerHeaders() {
    return JsonObject(
        {{"ETag",
          HeaderOf("A strong tag of the answer, made from the request and the program's version; none for a "
                   "request of the present moment (now)")},
         {"Cache-Control", HeaderOf("public, max-age=86400: the answer may be kept and sent again for a day; "
                                    "no-store for a request of the present moment")},
         {"Kalomithra-Version", HeaderOf("The program's version")},
         {"Kalomithra-Notice",
          HeaderOf("What the command line would tell on standard error without stopping (the "
                   "most populous of the places a name shares), a header a line")}});
}

// Only GET lists 304, since only GET takes If-None-Match, and only POST lists 413 and 415, which
// concern its body; the remaining codes share references, and "default" covers 404 and 405 through
// Refused.
Json Responses(const Endpoint& endpoint, bool post) {
    Json responses =
        JsonObject({{"200", JsonObject({{"description", "The answer, as `kalomithra " + endpoint.command +
                                                            "` writes it for the same options"},
                                        {"headers", AnswerHeaders()},
                                        {"content", AnswerContent(endpoint)}})},
                    {"400", ResponseReference("BadInput")}});
    if (!post)
        responses["304"] = JsonObject(
            {{"description",
              "The answer whose ETag the request names in If-None-Match: the client holds it already"},
             {"headers", JsonObject({{"ETag", HeaderOf("The answer's tag")}})}});
    responses["403"] = ResponseReference("OtherSite");
    if (post) {
        responses["413"] = ResponseReference("TooLarge");
        responses["415"] = ResponseReference("NotJson");
    }
    responses["500"] = ResponseReference("Failed");
    responses["503"] = ResponseReference("Full");
    responses["default"] = ResponseReference("Refused");
    return responses;
}

// Examples are keyed by their names; when two share a name, the later one replaces the earlier.
Json BodyExamples(const std::string& command) {
    Json examples = Json::object();
    for (const RequestExample& example : RequestExamples())
        if (example.command == command)
            examples[example.name] = JsonObject({{"summary", example.summary}, {"value", example.options}});
    return examples;
}

// operationId is the command for GET and the command plus "_post" for POST, as "dasa" and
// "dasa_post", so the two stay apart; the tag groups them under the command.
Json Operation(const Endpoint& endpoint, bool post) {
    Json operation = JsonObject({{"summary", endpoint.description},
                                 {"operationId", endpoint.command + (post ? "_post" : "")},
                                 {"tags", Json::array({endpoint.command})}});
    // The body is required only when some option is.
    const bool anyRequired = std::ranges::any_of(endpoint.options, &EndpointOption::required);
    if (post)
        operation["requestBody"] = JsonObject(
            {{"required", anyRequired},
             {"content", JsonObject({{"application/json",
                                      JsonObject({{"schema", BodySchema(endpoint)},
                                                  {"examples", BodyExamples(endpoint.command)}})}})}});
    else
        operation["parameters"] = Parameters(endpoint);
    operation["responses"] = Responses(endpoint, post);
    return operation;
}

// An answer's schema: its name, version and the units of its numbers, as every answer's head holds them.
Json AnswerSchema(const std::string& name) {
    const Json head = SchemaHead(name.c_str());
    Json units = Json::object();
    for (const auto& [key, text] : head.at("units").items())
        units[key] = JsonObject({{"type", "string"}, {"description", text}});
    return JsonObject(
        {{"type", "object"},
         {"description",
          "The JSON of the command line's --format json: schema, version, units, and a member a "
          "section, its numbers at full precision"},
         {"required", Json::array({"schema", "version"})},
         {"properties",
          JsonObject(
              {{"schema", Enumeration({name})},
               {"version", JsonObject({{"type", "integer"}, {"enum", Json::array({head.at("version")})}})},
               {"units", JsonObject({{"type", "object"}, {"properties", std::move(units)}})}})},
         {"additionalProperties", true}});
}

// An object whose members are all required and no other.
Json Record(Json properties, const char* description) {
    Json required = Json::array();
    for (const auto& [name, schema] : properties.items()) required.push_back(name);
    return JsonObject({{"type", "object"},
                       {"description", description},
                       {"required", std::move(required)},
                       {"properties", std::move(properties)},
                       {"additionalProperties", false}});
}

// The shared start of the list answers: a fixed schema name and the version SchemaNameAndVersion
// gives for it; the callers add their own members and pass the whole to Record.
Json ListHead(const char* name) {
    const Json head = SchemaNameAndVersion(name);
    return JsonObject(
        {{"schema", Enumeration({name})},
         {"version", JsonObject({{"type", "integer"}, {"enum", Json::array({head.at("version")})}})}});
}

// The answer of "list" for a named option: its choices.
Json ChoicesSchema() {
    // The option listed and its choices are added to the head, and Record makes all four members
    // required.
    Json properties = ListHead("kalomithra-choices");
    properties["option"] =
        JsonObject({{"type", "string"}, {"description", "The option listed, as --ayanamsa"}});
    properties["choices"] = ArrayOf(Record(
        JsonObject(
            {{"name", Text()},
             {"other_names", ArrayOf(Text())},
             {"value", JsonObject({{"type", "integer"}, {"description", "The preference file's value"}})},
             {"title", JsonObject({{"type", "string"}, {"description", "The window's text for it"}})}}),
        "One choice: the name and other names the option takes"));
    return Record(std::move(properties), "The choices of a named option, as \"list\" asks for them");
}

// The answer of `dasa --list`.
Json DasaSystemsSchema() {
    Json properties = ListHead("kalomithra-dasa-systems");
    properties["dasa_systems"] = ArrayOf(Record(
        JsonObject({{"code", JsonObject({{"type", "integer"}, {"description", "The code --dasa takes"}})},
                    {"name", Text()},
                    {"about", Text()}}),
        "One dasa system"));
    return Record(std::move(properties), "The dasa systems with their codes, as --dasa list asks for them");
}

// "field" is nullable, OpenAPI 3.0's way of allowing null, and "suggestions" may be absent because
// it is not in "required".
Json ErrorSchema() {
    const Json error = JsonObject(
        {{"type", "object"},
         {"required", Json::array({"field", "message"})},
         {"properties",
          JsonObject(
              {{"field", JsonObject({{"type", "string"},
                                     {"nullable", true},
                                     {"description", "The option at fault, or null"}})},
               {"message",
                JsonObject({{"type", "string"}, {"description", "The command line's one-line message"}})},
               {"suggestions",
                JsonObject({{"type", "array"},
                            {"items", Text()},
                            {"description", "Of a place the atlas lacks: the places nearest to the name, as "
                                            "--place takes them, the most populous first"}})}})}});
    return JsonObject({{"type", "object"},
                       {"required", Json::array({"error"})},
                       {"properties", JsonObject({{"error", error}})}});
}

// Every error response carries the same JSON body, the "error" schema, and differs only in its
// description.
Json ErrorResponse(const char* description) {
    return JsonObject(
        {{"description", description},
         {"content", JsonObject({{"application/json", JsonObject({{"schema", Reference("error")}})}})}});
}

Json ErrorResponses() {
    return JsonObject(
        {{"BadInput",
          ErrorResponse("A bad option: the command line's one-line message, and the field it names")},
         {"OtherSite", ErrorResponse("A request from a web page of another site than the service's own page, "
                                     "not one it was started to allow (--allow-origin)")},
         {"TooLarge", ErrorResponse("A body of more than 1 MB")},
         {"NotJson", ErrorResponse("A body sent as another type than application/json")},
         {"Failed",
          ErrorResponse("A failure while computing, a worker that ended, or a request past its time")},
         {"Full", ErrorResponse("Every worker busy and the queue full")},
         {"Refused",
          ErrorResponse("A path the service does not have (404) or another method than GET or POST "
                        "(405)")}});
}

// Health has GET only, with no parameters, and its four members are all required through Record.
Json HealthPath() {
    const Json number = JsonObject({{"type", "integer"}});
    const Json schema = Record(
        JsonObject(
            {{"status", Enumeration({"ok"})}, {"version", Text()}, {"workers", number}, {"busy", number}}),
        "The service's version and its workers, all and busy");
    return JsonObject(
        {{"get",
          JsonObject({{"summary", "Whether the service answers: its version and its workers, all and busy"},
                      {"operationId", "health"},
                      {"responses",
                       JsonObject({{"200", JsonObject({{"description", "The service answers"},
                                                       {"content",
                                                        JsonObject({{"application/json",
                                                                     JsonObject({{"schema", schema}})}})}})},
                                   {"default", ResponseReference("Refused")}})}})}});
}

} // namespace

// The schemas start with the error and the two list schemas. Each endpoint then adds its path and,
// if its name is known, its answer schema; health comes last, and the result is dumped with
// two-space indent and a closing newline.
std::string OpenApiDocument(const std::vector<Endpoint>& endpoints, const std::string& version) {
    Json paths = Json::object();
    Json schemas = JsonObject({{"error", ErrorSchema()},
                               {"kalomithra-choices", ChoicesSchema()},
                               {"kalomithra-dasa-systems", DasaSystemsSchema()}});
    for (const Endpoint& endpoint : endpoints) {
        // Both operations come from the same endpoint; two endpoints with one command would share
        // the key, and the later one would replace the earlier.
        paths["/v1/" + endpoint.command] =
            JsonObject({{"get", Operation(endpoint, false)}, {"post", Operation(endpoint, true)}});
        if (IsSchemaName(SchemaOf(endpoint))) schemas[SchemaOf(endpoint)] = AnswerSchema(SchemaOf(endpoint));
    }
    paths["/v1/health"] = HealthPath();
    const Json info =
        JsonObject({{"title", "Kalomithra Hora"},
                    {"version", version},
                    {"description",
                     "The answers of the kalomithra command line over HTTP: each command's options as query "
                     "parameters or a JSON body, and the same JSON as its --format json, byte for byte. "
                     "Every answer carries the program's version in the header Kalomithra-Version."}});
    return JsonObject({{"openapi", "3.0.3"},
                       {"info", info},
                       {"paths", std::move(paths)},
                       {"components",
                        JsonObject({{"schemas", std::move(schemas)}, {"responses", ErrorResponses()}})}})
               .dump(2) +
           "\n";
}
