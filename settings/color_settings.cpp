/*
 * Commits or undoes the colour dialog's edits by copying the whole colour array one way or the
 * other.
 */
#include "settings/color_settings.h"

void AcceptColors() {
    g_savedColors = g_colors;
}

void RevertColors() {
    g_colors = g_savedColors;
}
