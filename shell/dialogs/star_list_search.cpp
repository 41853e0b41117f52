#include "shell/dialogs/star_list_search.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kSearchRole = Qt::UserRole + 1; // a row's search text, when it differs from its shown text

// Matches the search text but puts the row's shown text in the box, so that a highlighted row reads
// as it does in the list.
class ShownTextCompleter : public QCompleter {
public:
    using QCompleter::QCompleter;
    QString pathFromIndex(const QModelIndex& index) const override {
        return index.data(Qt::DisplayRole).toString();
    }
};

// The list's row of the popup's current match, else of its first; -1 when nothing matches.
int OfferedRow(QCompleter* completer) {
    QModelIndex match = completer->popup()->currentIndex();
    if (!match.isValid()) match = completer->completionModel()->index(0, 0);
    if (!match.isValid()) return -1;
    return static_cast<QAbstractProxyModel*>(completer->completionModel())->mapToSource(match).row();
}

bool ShowsTyping(const QComboBox* list) {
    return list->currentText() != list->itemText(list->currentIndex());
}

// The chosen star's row, selected whole so that typing starts a search rather than adding to it.
void ShowChosenRow(QComboBox* list) {
    list->setEditText(list->itemText(list->currentIndex()));
    list->lineEdit()->selectAll();
    list->setToolTip(list->currentText());
}

// Enter on typed text takes the match offered first, as a choice in the popup would, and, with the popup
// closed, goes no further: it picks a star rather than pressing the dialog's OK.
class EnterTakesOfferedRow : public QObject {
public:
    EnterTakesOfferedRow(QComboBox* list, QCompleter* completer)
        : QObject(list), m_list(list), m_completer(completer) {
        connect(list->lineEdit(), &QLineEdit::returnPressed, this, &EnterTakesOfferedRow::Take);
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !ShowsTyping(m_list))
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return QObject::eventFilter(watched, event);
        Take();
        ShowChosenRow(m_list);
        return true;
    }

private:
    void Take() {
        // An emptied box offers nothing: the chosen star stays.
        if (!ShowsTyping(m_list) || m_list->currentText().trimmed().isEmpty()) return;
        const int row = OfferedRow(m_completer);
        if (row >= 0) m_list->setCurrentIndex(row);
    }

    QComboBox* m_list;
    QCompleter* m_completer;
};

} // namespace

void MakeStarListSearchable(QComboBox* list, const QStringList& searchTexts) {
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new ShownTextCompleter(list->model(), list);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    if (!searchTexts.isEmpty()) {
        for (int row = 0; row < list->count() && row < searchTexts.size(); ++row)
            list->setItemData(row, searchTexts[row], kSearchRole);
        completer->setCompletionRole(kSearchRole);
    }
    list->setCompleter(completer);
    new EnterTakesOfferedRow(list, completer);
    // The search starts afresh from the box's text at each key: the line edit hands the completer no
    // text once the box is emptied, which then kept offering what the last letter left found.
    QObject::connect(list->lineEdit(), &QLineEdit::textEdited, completer,
                     [completer](const QString& text) { completer->setCompletionPrefix(text); });
    const auto showChosen = [list] { ShowChosenRow(list); };
    QObject::connect(list->lineEdit(), &QLineEdit::editingFinished, list, showChosen);
    QObject::connect(list, &QComboBox::currentIndexChanged, list, showChosen);
    ShowChosenRow(list);
}
