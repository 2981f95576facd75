#pragma once

namespace Bench {

/// Counts the heap allocations per frame of the authored game in steady
/// play (after kWarmUpFrames), with the replaced global operator new of
/// tests/support/AllocationCounter, with the log and the preferences as the
/// desktop ships them (every line to pounce.log, the play under way kept in
/// preferences.json at every catch), the cat lock on as it comes: a paw every 6th frame at 10 and 1000
/// catchables, five held fingers at 10, 1000 and 10000; the hand-written
/// loop beside each. Prints a line per case.
///
/// Returns 0 when the game made no allocation in any case, 1 otherwise, 77
/// (skipped) in builds whose routine frames come from the plain heap
/// (sanitizers).
int CountFrameAllocations();

} // namespace Bench
