#pragma once
// Where the manual tells of each window. A pane class names its page where it is registered
// (RegisterPaneClass), a dialog class beside its definition (KH_DIALOG_HELP); the anchor on that page is
// the class's own name, so F1 on a window opens "<page>#<class>".
#include <map>
#include <string>
#include <type_traits>

class QDialog;
class QWidget;

// Records that the manual tells of dialogs of class `className` on `page`; returns true so that it can
// initialise a constant.
bool RegisterDialogHelp(const char* className, const char* page);
// Every dialog class so recorded, with its page.
const std::map<std::string, std::string>& RegisteredDialogHelp();

// Names the manual's page of the dialog class `Class` (a QDialog), beside the class's definition.
#define KH_DIALOG_HELP(Class, page)                                                                          \
    static_assert(std::is_base_of_v<QDialog, Class>, #Class " is not a dialog");                             \
    [[maybe_unused]] static const bool kHelpPageOf##Class = RegisterDialogHelp(#Class, page)

// The class name of `widget`'s most derived type, as written in the source ("CDasaView").
std::string WidgetClassName(const QWidget& widget);

// The topic F1 opens for `widget`: "<page>#<class>" of the widget or of the nearest window around it
// (up to its top-level window) that is a registered pane or dialog, or the place of the command that
// opens one of Qt's own dialogs (print, page set-up, files); empty when there is none.
std::string HelpTopicOf(const QWidget* widget);
