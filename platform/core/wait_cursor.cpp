// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/wait_cursor.h"

namespace platform {
namespace {
WaitCursorService* g_service = nullptr;
}

void SetWaitCursorService(WaitCursorService* service) { g_service = service; }
WaitCursorService* GetWaitCursorService() { return g_service; }

WaitCursor::WaitCursor() : m_service(g_service) {
    if (m_service) m_service->ShowHourglass();
}

WaitCursor::~WaitCursor() {
    if (m_service) m_service->Restore();
}

}  // namespace platform
