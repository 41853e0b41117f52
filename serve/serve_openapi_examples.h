#pragma once
// The requests the service's description gives as examples, each command's at least one: the same
// options sent as a query or as a JSON body. The tests send every one and check the answer against the
// schema the description states for it.
#include <string>
#include <vector>

#include "cli/report.h"

struct RequestExample {
    std::string command; // "chart"
    std::string name;    // the example's key, unique within its command
    std::string summary;
    Json options; // a JSON body's members
};

const std::vector<RequestExample>& RequestExamples();
