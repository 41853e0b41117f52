#pragma once
// The calculation choices the command line takes by name, each standing for one key of the preference
// file: --ayanamsa (UserSelectedAyanamsa), --houses (HouseTypeWanted), --nodes (TrueNodes) and --year
// (the YearDefinition entry of the dasa asked for). Names are compared in any case, letters and digits
// only ("True Lahiri", "true-lahiri" and "TRUELAHIRI" are one); "list" lists them.
#include <string>
#include <vector>

// One choice: the preference value it stands for, its name, another name it is known by (or empty)
// and the window's text for it.
struct NamedChoice {
    int value;
    const char* name;
    const char* otherName;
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
const ChoiceKind& YearChoices();     // the year kinds of a dasa, values 0-7

// The choice `text` names; throws InputError naming the kind's option, with the names to choose from.
const NamedChoice& ReadChoice(const ChoiceKind& kind, const std::string& text);
// The name of the choice whose value is `value`, or its number as text when none has it.
std::string ChoiceName(const ChoiceKind& kind, int value);

// The names of the choices in force (the process-wide options the charts are cast with).
std::string AyanamsaInForce();
std::string NodesInForce();
std::string HousesInForce();

// The named options of a run, as typed; empty when not given.
struct NamedOptions {
    std::string ayanamsa, houses, nodes, year;
};

// The --set entries the named options stand for ("UserSelectedAyanamsa=2"); `dasaCode` is the dasa whose
// year kind --year sets. Throws InputError for a name no choice has.
std::vector<std::string> SettingsOfNamedOptions(const NamedOptions& named, int dasaCode);
