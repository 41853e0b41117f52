#pragma once
// Help > Contents, Help > Index and Help > Getting started: the manual in the help window.
class CMainFrame;

// The manual's page of a first chart.
inline constexpr const char* kGettingStartedPage = "getting-started.html";

void BindHelpCommands(CMainFrame& frame);
