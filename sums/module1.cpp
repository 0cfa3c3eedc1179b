/*
 * Defines the shared record and resets it to start values.
 */
#include "module1.h"

namespace tav {

SharedState Module1;

void resetSharedState() { Module1 = SharedState{}; }

} // namespace tav
