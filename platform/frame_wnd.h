#pragma once
// A top-level frame window: menus, bars and a client area of panes, one of which is the active view
// that commands and focus go to.
#include <QMainWindow>
#include <QPointer>

// Who made a view the active one: the user (a click, the focus moved by keyboard or mouse) or the program
// (a tab shown, the window started).
enum class ViewChoice { kProgram, kUser };

class CFrameWnd : public QMainWindow {
public:
    explicit CFrameWnd(QWidget* parent = nullptr);

    // Makes `view` the active view and gives it the focus; null clears it. The program making the user's
    // view active again leaves it the user's.
    void SetActiveView(QWidget* view, ViewChoice choice = ViewChoice::kProgram);
    QWidget* GetActiveView() const { return m_activeView; }
    // True while the active view is one the user chose, false while the program chose it.
    bool ActiveViewChosenByUser() const { return m_activeView && m_chosenByUser; }

private:
    QPointer<QWidget> m_activeView;
    bool m_chosenByUser = false;
};

// The frame that holds `widget` (itself included), or null.
CFrameWnd* GetParentFrame(QWidget* widget);
