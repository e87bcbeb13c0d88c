#include "tarvik/model/app_settings.h"

TarvikAppSettings& AppSettings() {
    static TarvikAppSettings settings;
    return settings;
}
