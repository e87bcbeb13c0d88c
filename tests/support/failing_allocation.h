// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Out of memory on demand: the global operator new of a test binary that uses these fails one
// chosen allocation, on whichever thread makes it, so that tests reach the failure paths.

namespace test_support {

// The n-th allocation from now (n >= 1) throws std::bad_alloc; every other one goes through.
void FailAllocation(long n);
// Disarms the failure; true when the chosen allocation was not reached, so that no later one
// would have failed either.
bool StopFailingAllocations();

}  // namespace test_support
