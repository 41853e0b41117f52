#pragma once
// `match`: two births' ashta koota score, as the matching dialog gives it: each partner's birth star,
// the score out of 36 and its level.
#include "cli/report.h"

class CTavroDoc;

// `firstIsBridegroom`: the first birth is the bridegroom's, the partner's the bride's (else the other
// way round).
Report MatchReport(const CTavroDoc& first, const CTavroDoc& partner, bool firstIsBridegroom);
