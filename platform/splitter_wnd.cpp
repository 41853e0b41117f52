#include "platform/splitter_wnd.h"

#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/view.h"

namespace {
constexpr int kLeastSpared = 150; // pixels: a few lines of a table, the better part of a small chart
} // namespace

CSplitterWnd::CSplitterWnd(int rows, int cols, QWidget* parent)
    : QWidget(parent), m_rows(std::max(1, rows)), m_cols(std::max(1, cols)),
      m_rowSplitter(new QSplitter(Qt::Vertical, this)),
      m_panes(static_cast<size_t>(m_rows * m_cols), nullptr), m_idealWidths(static_cast<size_t>(m_cols), 0),
      m_idealHeights(static_cast<size_t>(m_rows), 0), m_widthsMoved(static_cast<size_t>(m_rows), false) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rowSplitter);
    m_rowSplitter->setChildrenCollapsible(false);
    QObject::connect(m_rowSplitter, &QSplitter::splitterMoved, this, [this] { m_heightsMoved = true; });
    for (int row = 0; row < m_rows; ++row) {
        auto* columns = new QSplitter(Qt::Horizontal, m_rowSplitter);
        columns->setChildrenCollapsible(false);
        m_columnSplitters.push_back(columns);
        QObject::connect(columns, &QSplitter::splitterMoved, this,
                         [this, row] { m_widthsMoved[static_cast<size_t>(row)] = true; });
        columns->installEventFilter(this);
    }
}

bool CSplitterWnd::SetPane(int row, int col, QWidget* pane, QSize ideal) {
    if (!pane || row < 0 || row >= m_rows || col < 0 || col >= m_cols) return false;
    QWidget*& cell = m_panes[static_cast<size_t>(row * m_cols + col)];
    if (cell) return false;
    cell = pane;
    // Panes go into their row in column order whatever order they arrive in.
    QSplitter* columns = m_columnSplitters[static_cast<size_t>(row)];
    int index = 0;
    for (int c = 0; c < col; ++c)
        if (GetPane(row, c)) ++index;
    columns->insertWidget(index, pane);
    pane->installEventFilter(this);
    if (ideal.width() > 0) m_idealWidths[static_cast<size_t>(col)] = ideal.width();
    if (ideal.height() > 0) m_idealHeights[static_cast<size_t>(row)] = ideal.height();
    m_laidOut = QSize();
    return true;
}

QWidget* CSplitterWnd::GetPane(int row, int col) const {
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) return nullptr;
    return m_panes[static_cast<size_t>(row * m_cols + col)];
}

bool CSplitterWnd::FindPane(const QWidget* pane, int* row, int* col) const {
    const auto found = std::find(m_panes.begin(), m_panes.end(), pane);
    if (!pane || found == m_panes.end()) return false;
    const int index = static_cast<int>(found - m_panes.begin());
    if (row) *row = index / m_cols;
    if (col) *col = index % m_cols;
    return true;
}

void CSplitterWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() <= 0 || height() <= 0) return;
    // Growing, even to no more than a size laid out before (a window narrowed, then maximised again),
    // the panes take their ideal sizes again rather than keep the narrow window's proportions. The size
    // before is the splitter's own record: a page out of sight gets its resize only when shown, without
    // the size it had.
    const QSize old = m_resized;
    m_resized = size();
    if (!m_heightsMoved) {
        if (height() > m_laidOut.height() || height() > old.height())
            LayOutHeights();
        else
            KeepWholeContentRoom(*m_rowSplitter, WholeContentSizes());
    }
    const bool wider = width() > m_laidOut.width() || width() > old.width();
    if (wider) m_laidOut.setWidth(std::max(m_laidOut.width(), width()));
    for (int row = 0; row < m_rows; ++row) {
        if (m_widthsMoved[static_cast<size_t>(row)]) continue;
        if (wider)
            LayOutWidths(row);
        else
            KeepWholeContentRoom(*m_columnSplitters[static_cast<size_t>(row)], WholeContentWidths(row));
    }
}

bool CSplitterWnd::eventFilter(QObject* watched, QEvent* event) {
    // A pane of the row tells that its content changed its width (a table filled): the row is laid out
    // again, where the user has not moved its bars.
    if (event->type() == QEvent::LayoutRequest && m_laidOut.width() > 0) {
        const auto row = std::find(m_columnSplitters.begin(), m_columnSplitters.end(), watched);
        if (row != m_columnSplitters.end() && !m_widthsMoved[static_cast<size_t>(row - m_columnSplitters.begin())])
            LayOutWidths(static_cast<int>(row - m_columnSplitters.begin()));
        if (row != m_columnSplitters.end() && !m_heightsMoved && m_laidOut.height() > 0 &&
            WholeContentSizes() != m_wholeHeights)
            LayOutHeights();
    }
    if (event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        int row = 0;
        if (resize->oldSize().height() != resize->size().height() &&
            FindPane(static_cast<QWidget*>(watched), &row, nullptr) && !m_widthsMoved[static_cast<size_t>(row)])
            KeepWholeContentRoom(*m_columnSplitters[static_cast<size_t>(row)], WholeContentWidths(row));
    }
    return QWidget::eventFilter(watched, event);
}

// Every row and column takes its ideal size and the last one the rest, as far as the window allows; a
// row or column without an ideal size takes an even share. A window too small for that, where the last
// would keep less than kLeastSpared pixels (or its own ideal size, when smaller), shares its room among
// them all in proportion to their ideal sizes: ideal sizes made for a larger screen would leave the
// last a sliver.
QList<int> CSplitterWnd::FitIdealSizes(const std::vector<int>& ideal, int total) {
    const int count = static_cast<int>(ideal.size());
    const int even = std::max(1, total / count);
    std::vector<int> wanted;
    for (const int size : ideal) wanted.push_back(std::max(1, size > 0 ? size : even));
    QList<int> sizes;
    int used = 0;
    for (int i = 0; i + 1 < count; ++i) {
        sizes.append(wanted[static_cast<size_t>(i)]);
        used += wanted[static_cast<size_t>(i)];
    }
    const int rest = total - used;
    if (rest >= std::min(kLeastSpared, wanted.back())) {
        sizes.append(rest);
        return sizes;
    }
    long long all = 0;
    for (const int size : wanted) all += size;
    sizes.clear();
    used = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const int share = std::max(1, static_cast<int>(total * static_cast<long long>(wanted[i]) / all));
        sizes.append(share);
        used += share;
    }
    sizes.append(std::max(1, total - used));
    return sizes;
}

// A row or column that asks for more room to show its panes whole takes it from the others, the last
// first, as long as each keeps kLeastSpared pixels.
void CSplitterWnd::GiveWholeContentRoom(QList<int>& sizes, const std::vector<int>& wanted) {
    const int count = std::min(static_cast<int>(sizes.size()), static_cast<int>(wanted.size()));
    for (int i = 0; i < count; ++i) {
        int missing = wanted[static_cast<size_t>(i)] - sizes[i];
        for (int j = count - 1; j >= 0 && missing > 0; --j) {
            if (j == i) continue;
            const int spared = std::min(missing, sizes[j] - kLeastSpared);
            if (spared <= 0) continue;
            sizes[j] -= spared;
            sizes[i] += spared;
            missing -= spared;
        }
    }
}

// A pane narrower than its content (ContentWidth) takes the room its neighbours leave unused beside their
// own content, as far as it needs, each neighbour keeping kLeastSpared pixels; a neighbour that tells no
// content width keeps its room.
void CSplitterWnd::GiveContentRoom(QList<int>& sizes, const std::vector<int>& content) {
    const int count = std::min(static_cast<int>(sizes.size()), static_cast<int>(content.size()));
    for (int i = 0; i < count; ++i) {
        int missing = content[static_cast<size_t>(i)] - sizes[i];
        for (int j = count - 1; j >= 0 && missing > 0; --j) {
            if (j == i || content[static_cast<size_t>(j)] <= 0) continue;
            const int spared = std::min(missing, sizes[j] - std::max(kLeastSpared, content[static_cast<size_t>(j)]));
            if (spared <= 0) continue;
            sizes[j] -= spared;
            sizes[i] += spared;
            missing -= spared;
        }
    }
}

// A splitter shrinks its panes in proportion: a form that had the room to show itself whole would lose
// some of it.
void CSplitterWnd::KeepWholeContentRoom(QSplitter& splitter, const std::vector<int>& wanted) {
    QList<int> sizes = splitter.sizes();
    if (sizes.size() != static_cast<qsizetype>(wanted.size())) return;
    const QList<int> shrunk = sizes;
    GiveWholeContentRoom(sizes, wanted);
    if (sizes != shrunk) splitter.setSizes(sizes);
}

std::vector<int> CSplitterWnd::WholeContentSizes() const {
    std::vector<int> wanted(static_cast<size_t>(m_rows), 0);
    for (int row = 0; row < m_rows; ++row)
        for (int col = 0; col < m_cols; ++col)
            if (const auto* view = dynamic_cast<const CView*>(GetPane(row, col)))
                wanted[static_cast<size_t>(row)] = std::max(wanted[static_cast<size_t>(row)], view->WholeContentSize().height());
    return wanted;
}

std::vector<int> CSplitterWnd::WholeContentWidths(int row) const {
    std::vector<int> wanted(static_cast<size_t>(m_cols), 0);
    for (int col = 0; col < m_cols; ++col)
        if (const auto* view = dynamic_cast<const CView*>(GetPane(row, col)))
            wanted[static_cast<size_t>(col)] = view->WholeContentSize().width();
    return wanted;
}

std::vector<int> CSplitterWnd::ContentWidths(int row) const {
    std::vector<int> content(static_cast<size_t>(m_cols), 0);
    for (int col = 0; col < m_cols; ++col)
        if (const auto* view = dynamic_cast<const CView*>(GetPane(row, col)))
            content[static_cast<size_t>(col)] = std::max(view->ContentWidth(), view->WholeContentSize().width());
    return content;
}

void CSplitterWnd::LayOutHeights() {
    m_laidOut.setHeight(std::max(m_laidOut.height(), height()));
    const int handle = m_rowSplitter->handleWidth();
    QList<int> heights = FitIdealSizes(m_idealHeights, height() - handle * (m_rows - 1));
    m_wholeHeights = WholeContentSizes();
    GiveWholeContentRoom(heights, m_wholeHeights);
    m_rowSplitter->setSizes(heights);
}

void CSplitterWnd::LayOutWidths(int row) {
    QSplitter* columns = m_columnSplitters[static_cast<size_t>(row)];
    if (columns->count() != m_cols) return;
    QList<int> widths = FitIdealSizes(m_idealWidths, width() - columns->handleWidth() * (m_cols - 1));
    GiveWholeContentRoom(widths, WholeContentWidths(row));
    GiveContentRoom(widths, ContentWidths(row));
    columns->setSizes(widths);
}
