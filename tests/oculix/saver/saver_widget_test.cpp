// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/saver_widget.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include "oculix/engine/eyes.h"
#include "oculix/saver/def_screen_saver_proc.h"
#include "oculix/saver/password_prompts.h"
#include "oculix/saver/password_store.h"
#include "oculix/saver/saver_dialog.h"
#include "oculix/saver/screen_saver_proc.h"
#include "tests/oculix/saver/saver_test_support.h"

using namespace oculix;

namespace {

// Runs a real SaverWidget and checks that input ends it, that a wrong password keeps it going, and
// that it draws and erases as it should. Key, mouse and wheel events are sent to the widget, while
// timer ticks are made by calling SCREENSAVERPROC with WM_TIMER, so a test decides when a frame is
// drawn. ScriptedPrompts takes the place of the password dialogs, giving a fixed answer and
// counting the calls. Results are read from IsDestroyed, the global EyeList and the window's
// pixels.
class ScriptedPrompts : public PasswordPrompts {
public:
    bool Ask(QWidget*, std::string& password) override {
        ++asked;
        password = answer;
        return true;
    }
    void ShowWrong(QWidget*) override { ++wrong; }
    void ShowNoPassword(QWidget*) override {}
    std::string answer;
    int asked = 0, wrong = 0;
};

class SaverWidgetTest : public test::ControlIniTest {
protected:
    void SetUp() override {
        ControlIniTest::SetUp();
        // Called without a widget, so what it resets does not belong to one. Many savers run one
        // after another in this process, and each test has to start afresh.
        ResetScreenSaverInput();
        WriteIni("[ScreenSaver.OCULIX]\nNumOculix=9\nBlinking=1\n");
    }
    // The window works on this very object, not on a copy: a test sets the answer after
    // constructing the window and reads the counts afterwards. As a member of the fixture it
    // outlives the windows in the test bodies.
    ScriptedPrompts prompts;
};

TEST_F(SaverWidgetTest, KeyOrMouseEndsTheSaver) {
    {
        // The inner scope removes this window before the next one starts, since EyeList is shared
        // by all of them.
        SaverWidget window(QRect(0, 0, 320, 240), prompts);
        window.Start();
        QTest::keyClick(&window, Qt::Key_A);
        EXPECT_TRUE(window.IsDestroyed());
        // The eyes must be gone as soon as the saver ends, while the window object itself still
        // exists.
        EXPECT_EQ(EyeList, nullptr);
    }
    SaverWidget window(QRect(0, 0, 320, 240), prompts);
    window.Start();
    EXPECT_EQ(window.cursor().shape(), Qt::BlankCursor);
    QTest::mouseClick(&window, Qt::RightButton);
    EXPECT_TRUE(window.IsDestroyed());

    SaverWidget wheeled(QRect(0, 0, 320, 240), prompts);
    wheeled.Start();
    // An angle of 120 is one notch of an ordinary wheel. sendEvent delivers the event before it
    // returns, so the result can be checked at once.
    QWheelEvent turn(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&wheeled, &turn);
    EXPECT_TRUE(wheeled.IsDestroyed());
}

TEST_F(SaverWidgetTest, WrongPasswordKeepsItRunning) {
    std::string password = "secret";
    ASSERT_TRUE(StorePassword(password));
    // WriteIni replaces the whole file, so the new section is added to the text already there;
    // written alone, it would drop the password just stored.
    WriteIni(ReadIni() + "[ScreenSaver.OCULIX]\nPWProtected=1\n");
    SaverWidget window(QRect(0, 0, 320, 240), prompts);
    window.Start();
    prompts.answer = "guess";
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(prompts.asked, 1);
    EXPECT_EQ(prompts.wrong, 1);
    EXPECT_FALSE(window.IsDestroyed());
    EXPECT_NE(EyeList, nullptr);
}

// The saver bypasses the window manager, which then stacks every window it manages below it.
TEST_F(SaverWidgetTest, PasswordDialogsShowAboveTheSaverAndOthersStayManaged) {
    const Qt::WindowFlags aboveTheSaver = Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint;
    std::vector<Qt::WindowFlags> shown;
    // Notes the window flags and answers with Cancel at once, so no dialog is shown and nothing
    // waits for a user.
    SetDialogRunner([&](SaverDialog& dialog) {
        shown.push_back(dialog.windowFlags());
        return IDCANCEL;
    });
    SaverWidget window(QRect(0, 0, 320, 240), DialogPasswordPrompts());
    std::string password;
    window.PromptPassword(password);
    window.ShowWrongPassword();
    // The fixture does not take the runner out, and this one refers to a local variable. It is
    // removed before the ASSERT below, which could leave the test early.
    SetDialogRunner({});
    ASSERT_EQ(shown.size(), 2u);
    for (const Qt::WindowFlags flags : shown) EXPECT_TRUE(flags.testFlags(aboveTheSaver)) << flags;

    // Only the flags set by the constructor matter here, so the dialog has no procedure and is
    // never initialized.
    const SaverDialog configuration(DLG_SCRNSAVECONFIGURE, nullptr, nullptr);
    EXPECT_FALSE(configuration.windowFlags().testAnyFlags(aboveTheSaver));
}

TEST_F(SaverWidgetTest, SystemRepaintErasesAndTicksDrawAgain) {
    SaverWidget window(QRect(0, 0, 320, 240), prompts);
    window.Start();
    SCREENSAVERPROC(&window, WM_TIMER, SAVER_TIMER_ID, 0);
    // Counts the pixels that are not black. QRect's bottom and right are the last row and column
    // inside it, 239 and 319 here, hence the <= in both loops.
    auto litPixels = [&](const QRect& area) {
        int lit = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) lit += window.Pixels().Pixel(x, y) != BLACK;
        return lit;
    };
    const QRect all(0, 0, 320, 240);
    ASSERT_GT(litPixels(all), 0);
    // Has to run before the repaint below; a request from the tick that was still waiting would
    // blur the difference between the two kinds of repaint.
    QCoreApplication::processEvents();  // the tick's own repaint
    window.repaint(all);  // the ticks asked for none of it: the system is erasing
    EXPECT_EQ(litPixels(all), 0);
    // Erasing clears the picture but not the eyes, so one more tick must bring them back.
    SCREENSAVERPROC(&window, WM_TIMER, SAVER_TIMER_ID, 0);
    EXPECT_GT(litPixels(all), 0);
}

// Not a check: a frame as the saver draws it, for a look (oculix_frame.png in the test folder).
TEST_F(SaverWidgetTest, RendersAFrameForALook) {
    SaverWidget window(QRect(0, 0, 640, 400), prompts);
    window.Start();
    for (int tick = 0; tick < 12; ++tick) SCREENSAVERPROC(&window, WM_TIMER, SAVER_TIMER_ID, 0);
    const Surface& pixels = window.Pixels();
    // The image uses the surface's memory without copying it, so the window must live until the
    // frame is saved. Each pixel takes 4 bytes, which makes a row 640 * 4 = 2560 bytes, and
    // Format_RGB32 ignores the top byte.
    const QImage frame(reinterpret_cast<const uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                       pixels.Width() * 4, QImage::Format_RGB32);
    // The picture itself is not judged, but the test does fail if the file cannot be written.
    EXPECT_TRUE(frame.save("oculix_frame.png"));
}

}  // namespace
