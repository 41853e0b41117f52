#pragma once
// The table of places as people type them (tests/core/data/typed_places.tsv), which the window's, the
// command line's and Python's tests each run through their own search: the place meant, as the program
// writes it ("Saint Petersburg, Russia"), and its zone.
#include <fstream>
#include <string>
#include <vector>

struct TypedPlace {
    std::string typed, place, zone;
};

inline std::vector<TypedPlace> ReadTypedPlaces(const std::string& path) {
    std::ifstream file(path);
    std::vector<TypedPlace> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t first = line.find('\t'), second = line.find('\t', first + 1);
        rows.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return rows;
}
