#pragma once
// Every choice the command line, the service and Python take by name, in one table a kind: --ayanamsa
// (UserSelectedAyanamsa), --houses (HouseTypeWanted), --nodes (TrueNodes), --positions (TruePositions),
// --year (the YearDefinition entry of the dasa asked for, and its YearLength for a year typed in
// days), --dasa, --vargas and --varga (varga columns), --sections, and a picture's --chart (the chart
// styles and the chakras). Names are compared folded: in any case, letters and digits only, and the
// common transliterations one ("sh" as "s", "th" as "t", "w" as "v", a doubled vowel single: "True
// Lahiri", "true-lahiri" and "TRUELAHIRI" are one, as are "vimshottari" and "vimsottari"); each choice
// also takes the other names it is commonly written with; a name of none is answered with the nearest.
#include <string>
#include <vector>

// One choice: the value it stands for (a preference value, a dasa code, a varga column, a section's or
// picture form's place in its list), its name, the other names it is known by and its title.
struct NamedChoice {
    int value;
    std::string name;
    std::vector<std::string> otherNames;
    std::string title;
};

// The choices of one option, in the order they are listed.
struct ChoiceKind {
    std::string option; // "--ayanamsa"
    std::string what;   // "ayanamsa", as messages name it
    std::vector<NamedChoice> choices;
    // A word a name may have or leave out ("dasa" of the dasas, "chakra" of the chakras), folded.
    std::string optionalWord;
    bool listed = true; // "OPTION list" lists the choices
    // Where the option takes a list of the names: the name of every choice at once ("all"); else empty.
    std::string every = {};
    bool takesValues = false;              // a choice is also taken by its value typed as a number (a dasa's code)
    std::vector<std::string> otherOptions = {}; // options besides `option` that take one of the names ("--varga")
};

const ChoiceKind& AyanamsaChoices(); // the 22 ayanamsas, values 0-21
const ChoiceKind& HouseChoices();    // the house systems, values 0-11
const ChoiceKind& NodeChoices();     // mean 0, true 1
const ChoiceKind& PositionChoices(); // apparent 0, true 1 (geometric: no light-time or aberration)
const ChoiceKind& YearChoices();     // the year kinds of a dasa, values 0-7
const ChoiceKind& DasaChoices();     // the dasa systems, values their codes
ChoiceKind VargaChoices();           // the varga columns 0-28 with a label, as the preferences label them now
const ChoiceKind& SectionChoices();  // the chart's sections, values their places in ChartSectionNames
const ChoiceKind& PictureChoices();  // the chart styles and chakras, values their places in kPictureForms

// Every kind above, as the service's enums and Python read them.
std::vector<ChoiceKind> NameTables();

// `text` folded as names are compared.
std::string FoldedChoiceName(const std::string& text, const std::string& optionalWord = "");

// The choice `text` names, a name before another's other name; throws InputError naming the kind's option
// (or `option`, where given), with the names nearest to it ("did you mean") and the way to list them all.
const NamedChoice& ReadChoice(const ChoiceKind& kind, const std::string& text,
                              const std::string& option = "");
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
