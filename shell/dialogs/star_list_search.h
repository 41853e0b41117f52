#pragma once
// A list of stars in which the user finds a star by typing any part of any of its names, in any case:
// the list's own box takes the typing, a popup offers the rows whose search text holds it, and choosing
// one there (or Enter: the first offered) selects that row. What is typed never becomes a row: the list
// keeps its chosen star, and the box shows that star's names again when the typing is left.
#include <QStringList>

class QComboBox;

// Makes `list` searchable, after its rows are added. Row i is found by searchTexts[i] (its names and its
// nomenclature, say); with no search texts a row is found by the text it shows, so the rows may be
// filled again later.
void MakeStarListSearchable(QComboBox* list, const QStringList& searchTexts = {});
