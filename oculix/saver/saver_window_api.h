// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What the saver's window procedures need from a window: the saver's own full-screen window and the
// window XScreenSaver hands over both provide it. Messages carry the numbers of the platform the
// saver was written for.
#include <cstdint>
#include <string>

#include "oculix/engine/surface.h"

namespace oculix {

class SaverWindow;
using HWND = SaverWindow*;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = long;

enum : unsigned {
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_ERASEBKGND = 0x0014,
    WM_KEYDOWN = 0x0100,
    WM_SYSKEYDOWN = 0x0104,
    WM_TIMER = 0x0113,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_RBUTTONDOWN = 0x0204,
    WM_MBUTTONDOWN = 0x0207,
    WM_MOUSEWHEEL = 0x020A,
};

// A mouse message's lParam: x in the low 16 bits, y in the high 16 bits.
constexpr LPARAM MAKELPARAM(int x, int y) {
    return static_cast<LPARAM>(static_cast<uint32_t>(static_cast<uint16_t>(x)) |
                               static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16);
}

// A drawing context: the window's pixels and the part of them a painting may change.
struct DrawingContext {
    Surface* surface;
    Rect clip;
};

class SaverWindow {
public:
    virtual ~SaverWindow() = default;
    virtual Rect GetClientRect() = 0;
    // The window's pixels; what is drawn shows when the context is released.
    virtual DrawingContext GetDC() = 0;
    virtual void ReleaseDC(const DrawingContext& dc) = 0;
    // Ticks arrive as WM_TIMER messages with the identifier in wParam.
    virtual bool SetTimer(unsigned id, unsigned milliseconds) = 0;
    virtual void KillTimer(unsigned id) = 0;
    virtual void HideCursor() = 0;
    // Where the pointer is, packed as a mouse message's lParam.
    virtual LPARAM GetCursorPos() = 0;
    // Destroys the window, which sends WM_DESTROY.
    virtual void DestroyWindow() = 0;
    // Ends the message loop once the current message is handled.
    virtual void PostQuitMessage() = 0;
    // Asks for the password (dialog 2001); false when the prompt was cancelled.
    virtual bool PromptPassword(std::string& password) = 0;
    // True when candidate is the stored password; the window goes on drawing while it checks.
    virtual bool CheckPassword(std::string& candidate) = 0;
    // Tells that the password was wrong (dialog 2002).
    virtual void ShowWrongPassword() = 0;
    // Tells that the saver is protected but no usable password is stored (dialog 2004).
    virtual void ShowNoPassword() = 0;
};

// Fills the part of rect inside the context's clip.
void FillRect(const DrawingContext& dc, Rect rect, uint32_t colour);

}  // namespace oculix
