// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The check for low memory and resources that runs before allocating operations and at idle.

// True when memory or resources are low. Warns (message 1033) when they are low and either
// alwaysWarn is set or no warning was given since they were last found sufficient.
bool CheckLowResources(bool alwaysWarn);
