#pragma once
// The rank of the views being made: the place of their pane in the whole window's layout, parents
// first. Where several views of a class serve one purpose (the reports), the one of the highest rank
// does, so that it is the same whichever of the layout's pages have been built, and in whatever order.
#include <climits>

class CViewRank {
public:
    // Views made outside any rank (a window of their own) rank after every pane of the layout.
    static constexpr int kOutsideTheLayout = INT_MAX;

    // While it lives, the views made take `rank`.
    explicit CViewRank(int rank);
    ~CViewRank();
    CViewRank(const CViewRank&) = delete;
    CViewRank& operator=(const CViewRank&) = delete;

    // The rank views made now take.
    static int Current();

private:
    int m_saved;
};
