// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The hourglass shown while a long operation runs. The toolkit installs a service that changes
// the real cursor; without one (tests, the command line) nothing happens.
namespace platform {

class WaitCursorService {
public:
    virtual ~WaitCursorService() = default;
    virtual void ShowHourglass() = 0;
    // Brings back the cursor that the matching ShowHourglass replaced.
    virtual void Restore() = 0;
};

void SetWaitCursorService(WaitCursorService* service);
WaitCursorService* GetWaitCursorService();

// Shows the hourglass for its lifetime, so that the cursor comes back on every way out.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    WaitCursorService* m_service;
};

}  // namespace platform
