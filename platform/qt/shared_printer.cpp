#include "platform/qt/shared_printer.h"

#include <QPrinter>

namespace platform {

QPrinter& SharedPrinter() {
    static QPrinter printer;
    return printer;
}

}  // namespace platform
