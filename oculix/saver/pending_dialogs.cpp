// Until the dialogs are built from their templates: the configuration says so, and a protected
// saver keeps running, since no password can be asked for.
#include <QWidget>

#include <cstdio>

#include "oculix/saver/configuration.h"
#include "oculix/saver/password_prompts.h"

namespace oculix {

namespace {
class NoPrompts : public PasswordPrompts {
public:
    bool Ask(QWidget*, std::string&) override { return false; }
    void ShowWrong(QWidget*) override {}
};
}  // namespace

PasswordPrompts& DialogPasswordPrompts() {
    static NoPrompts prompts;
    return prompts;
}

int RunConfiguration(int, char**, bool) {
    std::fputs("oculix: the configuration dialog is not available in this build\n", stderr);
    return 1;
}

}  // namespace oculix
