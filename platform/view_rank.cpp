/*
 * Scoped rank: each object saves the current rank and restores it on destruction, so nested ranks
 * unwind in order.
 */
#include "platform/view_rank.h"

namespace {

int g_currentRank = CViewRank::kOutsideTheLayout;

} // namespace

CViewRank::CViewRank(int rank) : m_saved(g_currentRank) {
    g_currentRank = rank;
}

CViewRank::~CViewRank() {
    g_currentRank = m_saved;
}

int CViewRank::Current() {
    return g_currentRank;
}
