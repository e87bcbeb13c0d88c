// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/screen_saver_proc.h"

#include "oculix/engine/animation_tables.h"
#include "oculix/engine/bitmap_file.h"
#include "oculix/engine/eyes.h"
#include "oculix/engine/saver_settings.h"
#include "oculix/resources/pictures.h"
#include "oculix/saver/def_screen_saver_proc.h"
#include "oculix/saver/library_strings.h"

namespace oculix {

// Handles the saver's messages: WM_CREATE loads the settings and sprite sheet, starts the timer
// and draws the first eyes, each WM_TIMER advances them, and WM_DESTROY releases it all. The sheet
// and timer flag are shared by the whole process, so one window at a time can run. Except for an
// erase, every message also goes on to DefScreenSaverProc.
std::optional<Surface> SpriteSheet;

namespace {
bool g_timerStarted = false;
const Surface g_noSheet;  // drawing goes ahead without a sheet: every blit from it is clipped away
}  // namespace

LRESULT SCREENSAVERPROC(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        LoadSaverStrings();
        LoadSaverSettings();
        SpriteSheet = DecodeBitmap(EyesBitmapFile());
        g_timerStarted = window->SetTimer(SAVER_TIMER_ID, TickInterval);
        const Rect client = window->GetClientRect();
        const DrawingContext dc = window->GetDC();
        // NumOculix counts from 1, so choice 1 takes EYE_COUNTS[0].
        StartEyes(*dc.surface, client.x + client.width, client.y + client.height, EYE_COUNTS[NumOculix - 1]);
        window->ReleaseDC(dc);
        break;
    }
    case WM_ERASEBKGND:
        // wParam points to the context whose clip limits the black fill to the exposed part.
        FillRect(*reinterpret_cast<const DrawingContext*>(wParam), window->GetClientRect(), BLACK);
        return 0;
    case WM_TIMER: {
        const DrawingContext dc = window->GetDC();
        AnimateEyes(*dc.surface, SpriteSheet ? *SpriteSheet : g_noSheet);
        window->ReleaseDC(dc);
        break;
    }
    case WM_DESTROY:
        SpriteSheet.reset();
        WorkBitmap.Release();
        // Skipped when SetTimer failed or WM_CREATE never came.
        if (g_timerStarted) window->KillTimer(SAVER_TIMER_ID);
        g_timerStarted = false;
        FreeEyes();
        break;
    }
    return DefScreenSaverProc(window, message, wParam, lParam);
}

}  // namespace oculix
