#include "serve/serve_requests.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <regex>
#include <string_view>
#include <utf8proc.h>

#include "cli/cli_errors.h"
#include "cli/place_lookup.h"
#include "cli/report.h"
#include "settings/preference_keys.h"

namespace {

const std::string kJsonType = "application/json";
// Made when the program starts, not when first used: a worker forked while a thread of the service
// made it would find it half made.
const std::regex kOptionInMessage("--([A-Za-z][A-Za-z0-9-]*)");
constexpr std::string_view kMessagePrefix = "kalomithra: ";
// A name too long to be shown whole, as a message cuts it (ShownToUser).
const std::regex kCutName(R"(\S+\.\.\. \(\d+ characters\))");

constexpr AnswerFormat kTableFormats[] = {
    {"json", "application/json"}, {"csv", "text/csv; charset=utf-8"}, {"text", "text/plain; charset=utf-8"}};
constexpr AnswerFormat kPictureFormats[] = {{"svg", "image/svg+xml"}, {"png", "image/png"}, {"pdf", "application/pdf"}};

bool IsPicture(const Endpoint& endpoint) {
    return endpoint.command == "picture";
}

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A JSON value as the text typed for an option.
std::string ValueText(const Json& value, const std::string& member) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.dump();
    throw InputError(member, "expected a text, a number, true or false, or a list of them; got " + value.dump());
}

[[noreturn]] void RefuseMachinePath(const std::string& argument) {
    throw InputError(argument, "the service reads and writes no files or folders of its own machine; give the "
                               "birth's date, time and place, and the settings by name");
}

// Throws for an option the endpoint refuses.
void CheckTaken(const Endpoint& endpoint, const std::string& name) {
    const auto refused = std::ranges::find(endpoint.refused, name, &RefusedOption::name);
    if (refused == endpoint.refused.end()) return;
    if (refused->why == RefusedOption::Why::kHelp)
        throw InputError("--" + name, "the service answers; /openapi.json describes its options");
    RefuseMachinePath("--" + name);
}

// Throws for a setting ("Key=Value") whose key names a file or folder of the machine; the command line
// checks the rest.
void CheckSettingTaken(const std::string& setting) {
    const PreferenceKey* key = FindPreferenceKey(std::string_view(setting).substr(0, setting.find('=')));
    if (key && key->namesMachinePath) RefuseMachinePath("--set");
}

// Throws for a name or value the command line could not be given as typed: bytes that are no UTF-8 text
// (a browser sends UTF-8), or a NUL, which would end the argument.
void CheckText(const std::string& name, const std::string& text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t size =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &character);
        if (size <= 0) throw InputError(name, "not UTF-8 text; expected the text in UTF-8, as a browser sends it");
        if (character == 0) throw InputError(name, "a NUL character; expected text");
        at += static_cast<std::size_t>(size);
    }
}

// True for a flag given, false for one not; throws for anything else.
bool FlagValue(const std::string& name, const std::string& value) {
    const std::string lowered = Lowered(value);
    if (lowered.empty() || lowered == "true" || lowered == "1") return true;
    if (lowered == "false" || lowered == "0") return false;
    throw InputError("--" + name, "\"" + value + "\" is a switch; expected true or false");
}

} // namespace

std::vector<AnswerFormat> FormatsOf(const Endpoint& endpoint) {
    if (IsPicture(endpoint)) return {std::begin(kPictureFormats), std::end(kPictureFormats)};
    return {std::begin(kTableFormats), std::end(kTableFormats)};
}

std::string DefaultFormatOf(const Endpoint& endpoint) {
    return FormatsOf(endpoint).front().format;
}

std::vector<RequestParameter> ParametersOfJson(const std::string& body) {
    std::vector<RequestParameter> parameters;
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) return parameters;
    const Json document = Json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw InputError("body", "expected a JSON object of the command's options, as {\"date\": \"1962-02-04\"}");
    for (const auto& [name, value] : document.items()) {
        if (value.is_null()) continue;
        if (name == "settings" && value.is_object()) {
            for (const auto& [key, setting] : value.items())
                parameters.push_back({"set", key + "=" + ValueText(setting, name)});
        } else if (value.is_array()) {
            std::string joined;
            for (const Json& item : value) {
                if (name == "set")
                    parameters.push_back({name, ValueText(item, name)});
                else
                    joined += (joined.empty() ? "" : ",") + ValueText(item, name);
            }
            if (name != "set") parameters.push_back({name, joined});
        } else {
            parameters.push_back({name, ValueText(value, name)});
        }
    }
    return parameters;
}

CommandRequest CommandRequestOf(const Endpoint& endpoint, const std::vector<RequestParameter>& parameters) {
    CommandRequest request;
    request.arguments.push_back(endpoint.command);
    std::vector<std::string> positionals;
    std::string format = DefaultFormatOf(endpoint);
    bool formatGiven = false;
    // What no request may name is refused first, wherever it stands among the parameters.
    for (const RequestParameter& parameter : parameters) {
        CheckText("parameter", parameter.name);
        CheckText("--" + parameter.name, parameter.value);
        CheckTaken(endpoint, parameter.name);
        if (parameter.name == "set") CheckSettingTaken(parameter.value);
    }
    for (const RequestParameter& parameter : parameters) {
        const auto option = std::ranges::find(endpoint.options, parameter.name, &EndpointOption::name);
        if (option == endpoint.options.end())
            throw InputError(parameter.name, "not an option of " + endpoint.command + "; /openapi.json lists them");
        if (option->positional) {
            positionals.push_back(parameter.value);
        } else if (option->flag) {
            if (FlagValue(parameter.name, parameter.value)) request.arguments.push_back("--" + parameter.name);
        } else {
            request.arguments.push_back("--" + parameter.name + "=" + parameter.value);
        }
        if (parameter.name == "format") {
            format = Lowered(parameter.value);
            formatGiven = true;
        }
    }
    // A picture's command line takes its format from --output's ending, and svg without one.
    if (!formatGiven && !IsPicture(endpoint)) request.arguments.push_back("--format=" + format);
    if (!positionals.empty()) request.arguments.push_back("--");
    request.arguments.insert(request.arguments.end(), positionals.begin(), positionals.end());
    const std::vector<AnswerFormat> formats = FormatsOf(endpoint);
    const auto type = std::ranges::find_if(formats, [&](const AnswerFormat& f) { return format == f.format; });
    // A format the command refuses is told by the command itself.
    request.contentType = type == formats.end() ? kJsonType : type->contentType;
    return request;
}

std::string FieldOfMessage(const std::string& message) {
    std::smatch found;
    if (std::regex_search(message, found, kOptionInMessage)) return found[1];
    const std::string rest = message.starts_with(kMessagePrefix) ? message.substr(kMessagePrefix.size()) : message;
    const std::size_t colon = rest.find(':');
    // A field of a body, as "body: expected ...", or one cut as the message cuts it.
    if (colon != std::string::npos &&
        (rest.find(' ') > colon || std::regex_match(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(colon), kCutName)))
        return rest.substr(0, colon);
    // A positional argument left out, as "name is required".
    const std::size_t required = rest.find(" is required");
    if (required != std::string::npos && rest.find(' ') == required) return rest.substr(0, required);
    return "";
}

std::string ErrorDocument(const std::string& message) {
    const std::string field = FieldOfMessage(message);
    Json error = JsonObject({{"field", field.empty() ? Json(nullptr) : Json(field)}, {"message", message}});
    // A place not found: the places spelled nearest, as forms that name them.
    if (auto suggestions = SuggestedPlacesOf(message); !suggestions.empty()) error["suggestions"] = std::move(suggestions);
    // A message quotes what was sent, which may be no UTF-8: its bytes are replaced, never thrown on.
    return JsonObject({{"error", error}}).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}
