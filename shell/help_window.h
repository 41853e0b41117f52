#pragma once
// The program's manual in a window of its own: the contents, the keyword index and a full-text search
// beside the page, with back, forward, contents and print. It reads the manual compiled at build time
// (kalomithra-hora.qhc and its .qch in the manual folder, data_folder.h) and never blocks the main window.
#include <QMainWindow>
#include <QUrl>
#include <memory>
#include <string>

class QHelpEngine;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QTextBrowser;

// The manual's collection file in the installation (the build tree has the same shape).
std::string ManualCollectionPath();

class CHelpWindow : public QMainWindow {
public:
    // Opens the manual of `collectionFile`; IsOpen() tells whether it could.
    explicit CHelpWindow(const QString& collectionFile, QWidget* parent = nullptr);
    ~CHelpWindow() override;

    bool IsOpen() const { return !m_home.isEmpty(); }
    // Shows `topic` ("dasas.html", "panes-charts.html#CChartView"; empty: the contents page).
    void ShowTopic(const std::string& topic);
    // The keyword index beside the page, its filter box holding the focus.
    void ShowIndex();
    // The search beside the page, searching `text` when it is not empty.
    void ShowSearch(const QString& text = {});

    QUrl CurrentPage() const;
    QHelpEngine& Engine() { return *m_engine; }
    QTextBrowser& Browser() { return *m_browser; }
    QTabWidget& Sidebar() { return *m_sidebar; }
    QLineEdit& IndexFilter() { return *m_indexFilter; }
    // Stands beside `explained` (on its screen), which a dialog (`isDialog`) makes room for by moving
    // aside; false, leaving both where they are, when the screen has no room beside a dialog.
    bool PlaceBeside(QWidget& explained, bool isDialog);

private:
    QWidget* MakeIndexPage();
    QWidget* MakeSearchPage();
    void MakeToolBar();
    void ShowUrl(const QUrl& url);
    void SelectInContents(const QUrl& page);
    void Print();
    void ShareWidth();

    std::unique_ptr<QHelpEngine> m_engine;
    QUrl m_home; // the folder of the pages inside the manual, ending in "/"; empty when not open
    QTextBrowser* m_browser = nullptr;
    QTabWidget* m_sidebar = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QSplitter* m_splitter = nullptr;
};

// The program's one help window, made at its first use; null until then.
CHelpWindow* ExistingHelpWindow();
// Shows the help window at `topic` beside `from`'s window (a modal dialog among them, whose input it then
// shares, and beside which it stands); tells the user when the manual is missing. Returns the window, or
// null when it cannot open.
CHelpWindow* ShowHelp(const std::string& topic, QWidget* from);
// The help of the window in front that holds `widget`: its pane's or dialog's page, else the contents.
CHelpWindow* ShowHelpFor(QWidget* widget);
// Closes and forgets the help window (at the program's end).
void CloseHelpWindow();
