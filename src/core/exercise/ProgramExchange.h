#pragma once
// Exercise programs as a kind of exchange: UserActivityWeekName keyed by WeekNo and the
// exercises of UserActivityPlan linked by it, with the texts of the exercise screen's exchange
// panel and import view. Exercise history is never exchanged.

#include "base/ExchangeKinds.h"

namespace kestrova::exercise {

const base::ExchangeKind& programExchange();

} // namespace kestrova::exercise
