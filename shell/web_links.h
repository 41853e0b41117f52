#pragma once
// The Websites menu. The links lead to pages of this project's web site, whose address is a build setting
// (KH_WEB_SITE, https, empty by default: the links then stay disabled).
#include <QUrl>
#include <span>
#include <string>

#include "shell/command_ids.h"

class CMainFrame;

// One command of the Websites menu: its menu text and the page's path under the web site.
struct WebLink {
    CommandId command;
    const char* menuText;
    const char* path;
};
std::span<const WebLink> WebLinks();

// The web site's address ending in "/", from the build; tests set it. Empty: no links.
extern std::string g_strWebSite;
// The link's address under g_strWebSite; empty when the site is not set.
QUrl WebLinkAddress(const WebLink& link);

// Binds the web links; a page that cannot be opened is told with its address.
void BindWebLinkCommands(CMainFrame& frame);
