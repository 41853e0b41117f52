/*
 * Holds the installation and data folder paths that start-up fills in.
 */
#include "settings/program_folders.h"

std::string g_strTavroDirectory;
std::string g_strDataDirectory;
