#pragma once
// The command line's JSON values as Python objects: the same values json.loads reads from its text.
#include <pybind11/pybind11.h>

#include "cli/report.h"

// Objects as dicts in their members' order, arrays as lists, numbers as int or float (the same
// double), null, and the non-finite numbers the text writes as null, as None.
pybind11::object PythonObject(const Json& value);
