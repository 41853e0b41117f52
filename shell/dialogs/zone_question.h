#pragma once
// The question of a local time the clocks of a place passed twice or skipped, asked in a message box:
// Yes for the first offset, No for the second, Cancel to go back to the fields.
#include <optional>
#include <string>

#include "settings/birth_data.h"

class QWidget;

// The offset the user chose by answering `question` (AskWhichOffset, WhichOffsetQuestion); nothing when
// cancelled.
std::optional<CivilOffset> AskOffsetOf(QWidget* parent, const std::string& caption, const ZoneQuestion& question);
