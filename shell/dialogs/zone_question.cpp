/*
 * Asks the zone question in a Yes/No/Cancel box and returns the matching offset, or nothing for
 * Cancel or any other answer.
 */
#include "shell/dialogs/zone_question.h"

#include "platform/message_box.h"

std::optional<CivilOffset> AskOffsetOf(QWidget* parent, const std::string& caption, const ZoneQuestion& question) {
    const MessageResult answer =
        MessageBox(parent, question.text, caption, MessageIcon::kQuestion, MessageButtons::kYesNoCancel);
    if (answer == MessageResult::kYes) return question.yes;
    if (answer == MessageResult::kNo) return question.no;
    return std::nullopt;
}
