#pragma once
// A graha's dignity and combustion as the classical texts count them, by degree: the body rows of the
// command line, the service and Python read these. The window keeps its own rules (whole-sign tables,
// the 6 degree combustion of its amsa bala), which chart/ and core/dignity_tables.h hold.
//
// Units: sidereal longitudes in degrees [0, 360); planets 1 Sun .. 9 Ketu.
#include <optional>

enum class ClassicalDignity { kExalted, kDebilitated, kMoolatrikona, kOwn, kNone };

// The Sun to Saturn by BPHS ch. 3 (exaltation and debilitation signs whole, but that the Moon is exalted
// in Taurus to 3 degrees and moolatrikona after, and Mercury exalted in Virgo to 15 degrees,
// moolatrikona to 20 and own after; moolatrikona the Sun's Leo to 20, Mars's Aries to 12, Jupiter's
// Sagittarius to 10, Venus's Libra to 15, Saturn's Aquarius to 20, each own after). Rahu and Ketu,
// of whom the texts differ, by the program's exaltation, debilitation and moolatrikona sign tables
// (core/dignity_tables.h), never kOwn.
ClassicalDignity ClassicalDignityOf(int planet, double longitude);

// The distance from the Sun within which a planet is combust, degrees, as Surya Siddhanta (ch. 9, the
// kalamsas of heliacal setting) gives them: the Moon 12, Mars 17, Mercury 14 (12 while retrograde),
// Jupiter 11, Venus 10 (8 while retrograde), Saturn 15. None for the Sun and the nodes.
std::optional<double> CombustionOrb(int planet, bool retrograde);

// Whether `planet` at `longitude` is within its orb of the Sun at `sunLongitude`, either side; nullopt
// where the planet has no orb.
std::optional<bool> IsClassicallyCombust(int planet, double longitude, double sunLongitude, bool retrograde);
