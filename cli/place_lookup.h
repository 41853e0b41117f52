#pragma once
// Places of the atlas for the command line: the look-up of `places` and the one place a birth names.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/atlas.h"

// The places whose names or other names equal or begin with `text`, best first as PlaceSearch ranks
// them, at most `limit`, with how many matched in all. Throws InputError naming `argument` when the text
// names no place (empty, or of no Latin letter) or the atlas cannot be read.
PlaceSearch SearchPlaces(const std::string& text, std::size_t limit, const std::string& argument);

// The one place `text` names: "New Delhi", "Bombay" (another name of Mumbai), or with its country or
// state after a comma, as the program writes a place: "Delhi, India", "Springfield, Illinois, USA",
// "Springfield, Illinois". A name equal to the text is taken before names that only begin with it; of
// several, the most populous, told on standard error with how to write another. Throws InputError
// naming `argument` when no place is called so, with the places spelled nearest (SuggestPlaces) offered
// as "did you mean", or when the text is longer than any name in the atlas.
AtlasMatch FindOnePlace(const std::string& text, const std::string& argument);

// The places spelled nearest to a text that names none (SuggestPlaces) offered for a message:
// "; did you mean "Chennai, Tamil Nadu, India", "..."?"; empty where none is near.
std::string DidYouMeanPlaces(const std::string& text);
// The place forms a message offers as "did you mean", in its order; none where it offers none.
std::vector<std::string> SuggestedPlacesOf(std::string_view message);

// The place's region as the program writes it: its division and country ("Tamil Nadu, India"), a US
// state ("Illinois, USA"), or its country.
std::string RegionName(const AtlasMatch& place);
// The place as the program writes it: "Delhi, India", "Springfield, Illinois, USA".
std::string PlaceText(const AtlasMatch& place);
