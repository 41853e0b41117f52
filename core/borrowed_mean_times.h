#pragma once
// The zone database's entries that are one city's mean time given to every place of a zone, where the
// places kept their own: railway and telegraph clocks of the Indian subcontinent and Burma before their
// standard times. A place keeps its own mean time in such a period, but the city itself, whose clock it
// was, keeps the entry. Entries that were a country's legal time (Paris, Dublin, Amsterdam, Helsinki,
// Tehran, Monrovia ...) are not here: every place of the country kept them.
#include <chrono>
#include <string_view>

// Whether the database's period named `abbreviation` ("MMT") with the offset `offset` (east of
// Greenwich) is another city's clock for a place at `longitudeEast` (degrees, east positive): a clock
// of the table, and the place not within 12 seconds of time of the city whose mean time it is.
bool IsAnotherCitysClock(std::string_view abbreviation, std::chrono::seconds offset, double longitudeEast);
