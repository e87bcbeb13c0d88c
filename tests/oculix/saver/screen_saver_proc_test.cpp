// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/screen_saver_proc.h"

#include "oculix/engine/eyes.h"
#include "oculix/saver/def_screen_saver_proc.h"
#include "oculix/saver/password_store.h"
#include "tests/oculix/saver/fake_saver_window.h"
#include "tests/oculix/saver/saver_test_support.h"

using namespace oculix;
using oculix::test::FakeSaverWindow;

namespace {

// Sends window messages to SCREENSAVERPROC for a FakeSaverWindow and checks both the window and
// the state shared between calls, such as EyeList, SpriteSheet and WorkBitmap. Settings are
// written to the ini text before the message that reads them. WM_CREATE builds the eyes and starts
// the timer, WM_TIMER paints, input messages end the saver or ask for the password, and WM_DESTROY
// releases what was built. Because that state outlives a window, each test starts with the input
// state reset, and a loop that creates several windows sends WM_DESTROY to each before the next.
class ScreenSaverProcTest : public test::ControlIniTest {
protected:
    void SetUp() override {
        ControlIniTest::SetUp();
        ResetScreenSaverInput();
    }
    void TearDown() override {
        // Cleans up after tests that finish with the window still open. A test that sends
        // WM_DESTROY itself sets the flag by hand, so that the message is not sent a second time
        // here.
        if (!window.destroyed) SCREENSAVERPROC(&window, WM_DESTROY, 0, 0);
        ControlIniTest::TearDown();
    }
    LRESULT Send(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SCREENSAVERPROC(&window, message, wParam, lParam);
    }
    // Stops at the first pixel that is not black, so a false result means that the whole picture
    // was looked at.
    bool Painted() const {
        for (int y = 0; y < window.screen.Height(); ++y)
            for (int x = 0; x < window.screen.Width(); ++x)
                if (window.screen.Pixel(x, y) != BLACK) return true;
        return false;
    }

    // The size matters to the tests: the expected MaxX of 579 is this width less 61.
    FakeSaverWindow window{640, 480};
};

TEST_F(ScreenSaverProcTest, CreateStartsTheTimerAndTheEyesFromTheSettings) {
    // Must come before WM_CREATE, which reads it. The values are translated, not used as they
    // stand: Speed=2 gives a period of 133 and NumOculix=6 gives 15 eyes.
    WriteIni("[ScreenSaver.OCULIX]\nSpeed=2\nNumOculix=6\n");
    Send(WM_CREATE);
    EXPECT_EQ(window.timerId, SAVER_TIMER_ID);
    EXPECT_EQ(window.timerPeriod, 133u);
    int eyes = 0;
    for (const Eye* eye = EyeList; eye; eye = eye->next) ++eyes;
    EXPECT_EQ(eyes, 15);
    EXPECT_EQ(MaxX, 640 - 61);
    EXPECT_TRUE(SpriteSheet.has_value());
    EXPECT_TRUE(window.cursorHidden);
    // A message must give back the drawing context it took, so none may be open between two
    // messages.
    EXPECT_EQ(window.openContexts, 0);
    EXPECT_FALSE(Painted());  // all black until the first tick

    Send(WM_TIMER, SAVER_TIMER_ID);
    EXPECT_TRUE(Painted());
    EXPECT_EQ(window.screen.TakeTouched().size(), 2u * 15);  // one erase and one copy per eye
    EXPECT_EQ(window.openContexts, 0);
}

TEST_F(ScreenSaverProcTest, EraseFillsItsClipBlackAndStopsThere) {
    Send(WM_CREATE);
    window.screen.Fill({0, 0, 640, 480}, WHITE);
    // The clip is a corner and a size: it covers x from 10 to 39 and y from 20 to 59. The pixels
    // checked below are its two opposite corners and the neighbours just outside, at x = 40 and x
    // = 9.
    DrawingContext dc{&window.screen, {10, 20, 30, 40}};
    EXPECT_EQ(Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc)), 0);
    EXPECT_EQ(window.screen.Pixel(10, 20), BLACK);
    EXPECT_EQ(window.screen.Pixel(39, 59), BLACK);
    EXPECT_EQ(window.screen.Pixel(40, 59), WHITE);
    EXPECT_EQ(window.screen.Pixel(9, 20), WHITE);
}

TEST_F(ScreenSaverProcTest, DestroyLeavesNothingBehind) {
    Send(WM_CREATE);
    Send(WM_TIMER, SAVER_TIMER_ID);
    Send(WM_DESTROY);
    window.destroyed = true;
    EXPECT_EQ(EyeList, nullptr);
    EXPECT_FALSE(SpriteSheet.has_value());
    EXPECT_TRUE(WorkBitmap.IsEmpty());
    EXPECT_FALSE(window.timerId.has_value());
    EXPECT_TRUE(window.quit);
}

TEST_F(ScreenSaverProcTest, TimerThatFailedIsNotStopped) {
    // Set before WM_CREATE, so that the saver has no timer to stop when it is destroyed.
    window.timerWorks = false;
    Send(WM_CREATE);
    Send(WM_DESTROY);
    window.destroyed = true;
    EXPECT_EQ(window.timersKilled, 0);
}

TEST_F(ScreenSaverProcTest, KeysButtonsAndRealMovesEndTheSaver) {
    for (unsigned message : {WM_KEYDOWN, WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_MOUSEWHEEL}) {
        // A new window for each message, without WM_CREATE, shows that every one of them ends the
        // saver by itself.
        FakeSaverWindow fresh(100, 100);
        SCREENSAVERPROC(&fresh, message, 0, 0);
        EXPECT_TRUE(fresh.destroyed) << message;
    }
    Send(WM_CREATE);  // the pointer is at (300, 200)
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(300, 200));  // as a window gets when it appears
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(300, 200));
    EXPECT_FALSE(window.destroyed);
    // One pixel of difference from the position at WM_CREATE is enough.
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(301, 200));
    EXPECT_TRUE(window.destroyed);
}

TEST_F(ScreenSaverProcTest, TheFirstMoveEventCountsWhenThePointerMoved) {
    // One step along x, then one along y. A saver that took the first event as its starting
    // position would miss both.
    for (const LPARAM firstMove : {MAKELPARAM(301, 200), MAKELPARAM(300, 199)}) {
        FakeSaverWindow fresh(640, 480);
        SCREENSAVERPROC(&fresh, WM_CREATE, 0, 0);
        SCREENSAVERPROC(&fresh, WM_MOUSEMOVE, 0, firstMove);
        EXPECT_TRUE(fresh.destroyed) << firstMove;
        SCREENSAVERPROC(&fresh, WM_DESTROY, 0, 0);
    }
}

TEST_F(ScreenSaverProcTest, ProtectedSaverEndsOnlyWithThePassword) {
    std::string password = "open sesame";
    ASSERT_TRUE(StorePassword(password));
    // ReadIni brings along the password entry that was just stored; writing the new section alone
    // would lose it.
    WriteIni(ReadIni() + "[ScreenSaver.OCULIX]\nPWProtected=1\n");
    Send(WM_CREATE);

    // No answer is queued, so the prompt counts as cancelled and the saver goes on.
    Send(WM_KEYDOWN);  // cancelled
    EXPECT_EQ(window.prompts, 1);
    EXPECT_FALSE(window.destroyed);

    window.answers = {"open says me"};
    Send(WM_LBUTTONDOWN);
    EXPECT_EQ(window.wrongShown, 1);
    EXPECT_FALSE(window.destroyed);
    window.answers = {"open sesame"};
    Send(WM_KEYDOWN);  // at once after a wrong password: no new try yet
    // Still 2, the cancelled prompt and the wrong one: the right answer is waiting, but this key
    // opens no prompt.
    EXPECT_EQ(window.prompts, 2);
    EXPECT_FALSE(window.destroyed);

    ResetScreenSaverInput();  // past the wait after a wrong password
    window.answers = {"open sesame"};
    Send(WM_KEYDOWN);
    EXPECT_TRUE(window.destroyed);
}

TEST_F(ScreenSaverProcTest, ProtectedSaverWithoutUsablePasswordSaysWhyAndEnds) {
    std::string password = "open sesame";
    ASSERT_TRUE(StorePassword(password));
    std::vector<std::string> entries = DamagedPasswordEntries(StoredPasswordEntry());
    // An empty entry stands for a password that was never set.
    entries.push_back("");
    for (const std::string& entry : entries) {
        // Written without ReadIni, so the entry under test is the only password in the file.
        WriteIni("[ScreenSaver]\nPassword=" + entry + "\n[ScreenSaver.OCULIX]\nPWProtected=1\n");
        FakeSaverWindow fresh(640, 480);
        SCREENSAVERPROC(&fresh, WM_CREATE, 0, 0);
        SCREENSAVERPROC(&fresh, WM_KEYDOWN, 0, 0);
        EXPECT_EQ(fresh.noPasswordShown, 1) << entry.substr(0, 80);
        // No answer could match an unusable entry, so asking would lock the user out.
        EXPECT_EQ(fresh.prompts, 0);
        EXPECT_TRUE(fresh.destroyed);
        SCREENSAVERPROC(&fresh, WM_DESTROY, 0, 0);
    }
}

// The library reads the protection as the settings do: as a 16-bit number.
TEST_F(ScreenSaverProcTest, ProtectionBeyondSixteenBitsReadsAsTheSettingsReadIt) {
    std::string password = "open sesame";
    ASSERT_TRUE(StorePassword(password));
    const std::string stored = ReadIni();
    // Reduced to 16 bits these are 0, 4464, 1 and 1: only 65536 turns the protection off.
    for (const char* value : {"65536", "70000", "-65535", "1"}) {
        WriteIni(stored + "[ScreenSaver.OCULIX]\nPWProtected=" + value + "\n");
        // Fills PWProtected, from which the expectations below are taken. The test thus demands
        // that the saver and the settings agree, whatever the number.
        LoadSaverSettings();
        FakeSaverWindow fresh(640, 480);
        SCREENSAVERPROC(&fresh, WM_CREATE, 0, 0);
        SCREENSAVERPROC(&fresh, WM_KEYDOWN, 0, 0);
        // Protected means one prompt, cancelled for want of an answer, and a window that stays;
        // unprotected means no prompt and an immediate end.
        EXPECT_EQ(fresh.prompts, PWProtected != 0 ? 1 : 0) << value;
        EXPECT_EQ(fresh.destroyed, PWProtected == 0) << value;
        SCREENSAVERPROC(&fresh, WM_DESTROY, 0, 0);
    }
}

}  // namespace
