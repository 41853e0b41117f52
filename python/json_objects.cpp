/*
 * Converts a parsed JSON value to the matching Python object, recursing through arrays and objects
 * so that each element or member is converted the same way before it is stored.
 */
#include "python/json_objects.h"

#include <cmath>

namespace py = pybind11;

py::object PythonObject(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean:
        return py::bool_(value.get<bool>());
    case Json::value_t::number_integer:
        return py::int_(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return py::int_(value.get<std::uint64_t>());
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        if (!std::isfinite(number)) return py::none();
        return py::float_(number);
    }
    case Json::value_t::string:
        return py::str(value.get_ref<const std::string&>());
    case Json::value_t::array: {
        // The list is sized first and filled by index, so each element keeps its array position.
        py::list list(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) list[i] = PythonObject(value[i]);
        return list;
    }
    case Json::value_t::object: {
        py::dict dict;
        for (const auto& [key, member] : value.items()) dict[py::str(key)] = PythonObject(member);
        return dict;
    }
    // Null, and any type not listed above, falls through to None.
    default:
        return py::none();
    }
}
