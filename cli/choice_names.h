#pragma once
// The calculation choices the command line takes by name, each standing for one key of the preference
// file: --ayanamsa (UserSelectedAyanamsa), --houses (HouseTypeWanted), --nodes (TrueNodes), --positions
// (TruePositions) and --year (the YearDefinition entry of the dasa asked for, and its YearLength for a
// year typed in days). Names are compared in any case, letters and digits only ("True Lahiri",
// "true-lahiri" and "TRUELAHIRI" are one); each choice takes the other spellings it is commonly written
// in; "list" lists them.
#include <string>
#include <vector>

// One choice: the preference value it stands for, its name, the other names it is known by and the
// window's text for it.
struct NamedChoice {
    int value;
    const char* name;
    std::vector<const char*> otherNames;
    const char* title;
};

// The choices of one option, in the order they are listed.
struct ChoiceKind {
    const char* option;      // "--ayanamsa"
    const char* what;        // "ayanamsa", as messages name it
    std::vector<NamedChoice> choices;
};

const ChoiceKind& AyanamsaChoices(); // the 22 ayanamsas, values 0-21
const ChoiceKind& HouseChoices();    // the house systems, values 0-11
const ChoiceKind& NodeChoices();     // mean 0, true 1
const ChoiceKind& PositionChoices(); // apparent 0, true 1 (geometric: no light-time or aberration)
const ChoiceKind& YearChoices();     // the year kinds of a dasa, values 0-7

// The choice `text` names; throws InputError naming the kind's option, with the names nearest to it
// ("did you mean") and the way to list them all.
const NamedChoice& ReadChoice(const ChoiceKind& kind, const std::string& text);
// The name of the choice whose value is `value`, or its number as text when none has it.
std::string ChoiceName(const ChoiceKind& kind, int value);

// The names of the choices in force (the process-wide options the charts are cast with).
std::string AyanamsaInForce();
std::string NodesInForce();
std::string HousesInForce();
std::string PositionsInForce();

// The named options of a run, as typed; empty when not given.
struct NamedOptions {
    std::string ayanamsa, houses, nodes, positions, year;
};

// The --set entries the named options stand for ("UserSelectedAyanamsa=2"); `dasaCode` is the dasa whose
// year kind --year sets. A --year of a number of days (365.25) is that year: the kind whose year it is
// (360 savana), else the user-defined kind with that YearLength. Throws InputError for a name no
// choice has.
std::vector<std::string> SettingsOfNamedOptions(const NamedOptions& named, int dasaCode);
