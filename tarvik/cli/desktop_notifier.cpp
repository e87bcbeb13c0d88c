// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/desktop_notifier.h"

#include "platform/core/application_ids.h"
#include "tarvik/cli/sd_bus_functions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// Sends reminders to the notification service and follows up on clicks. The constructor opens the
// bus and, with actions wanted, subscribes to the service's signals; Notify then records each
// accepted notification's id and list in m_open; WaitForAnswers processes the bus, which runs the
// static handlers, until they have emptied that map. A bus that did not open leaves m_bus null,
// and the public methods then return at once.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr uint64_t kCallTimeoutUs = 2'000'000;

// Called only once the bus is open, when the library has been loaded.
const SdBusFunctions& Bus() { return *SdBus(); }

// "org.example.App" is served at "/org/example/App".
std::string ApplicationObjectPath() {
    std::string path = "/" + std::string(TARVIK_APP_ID);
    std::replace(path.begin(), path.end(), '.', '/');
    // D-Bus object paths allow letters, digits and underscores between the slashes, but no dash.
    std::replace(path.begin(), path.end(), '-', '_');
    return path;
}

struct MessageUnref {
    void operator()(sd_bus_message* m) const { Bus().message_unref(m); }
};
using Message = std::unique_ptr<sd_bus_message, MessageUnref>;

bool HasCapability(sd_bus* bus, const char* wanted) {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    const int called = Bus().call_method(bus, kService, kPath, kService, "GetCapabilities", &error, &reply, "");
    Bus().error_free(&error);
    if (called < 0) return false;
    Message owned(reply);
    char** capabilities = nullptr;
    if (Bus().message_read_strv(reply, &capabilities) < 0 || !capabilities) return false;
    bool found = false;
    for (char** c = capabilities; *c; ++c) {
        // The loop goes on after a match, because each string has to be freed as well as the
        // array.
        found = found || std::strcmp(*c, wanted) == 0;
        std::free(*c);
    }
    std::free(capabilities);
    return found;
}
}  // namespace

DesktopNotifier::DesktopNotifier(bool withActions) : m_withActions(withActions) {
    // Without an address sd-bus would look for a bus in the runtime folder, which is what we want.
    if (!SdBus() || Bus().open_user(&m_bus) < 0) {
        m_bus = nullptr;
        return;
    }
    m_markup = HasCapability(m_bus, "body-markup");
    if (m_withActions) {
        // With no slot asked for, the subscription lasts as long as the bus connection, so this
        // object must stay at its address until the destructor closes it.
        Bus().match_signal(m_bus, nullptr, kService, kPath, kService, "ActionInvoked", OnActionInvoked, this);
        Bus().match_signal(m_bus, nullptr, kService, kPath, kService, "NotificationClosed", OnClosed, this);
        // A service that goes away closes nothing any more: its notifications are gone with it.
        Bus().add_match(m_bus, nullptr,
                         "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',"
                         "arg0='org.freedesktop.Notifications'",
                         OnServiceChanged, this);
    }
}

DesktopNotifier::~DesktopNotifier() {
    if (m_bus) Bus().flush_close_unref(m_bus);
}

bool DesktopNotifier::Notify(const ReminderText& text, const std::string& listPath) {
    if (!m_bus) return false;
    sd_bus_message* call = nullptr;
    if (Bus().message_new_method_call(m_bus, &call, kService, kPath, kService, "Notify") < 0) return false;
    Message owned(call);
    const std::string body = m_markup ? EscapeMarkup(text.body) : text.body;
    // The values must match the signature in type and order; 0u is the id of a notification to
    // replace, 0 meaning a new one.
    int appended = Bus().message_append(call, "susss", "Tarvik", 0u, TARVIK_APP_ID, text.summary.c_str(), body.c_str());
    // An array is passed as its count and then its elements: 2 for the pair of action key and
    // label, 0 for no action.
    if (appended >= 0) appended = m_withActions ? Bus().message_append(call, "as", 2, "default", "Show")
                                                : Bus().message_append(call, "as", 0);
    if (appended >= 0) appended = Bus().message_append(call, "a{sv}", 1, "desktop-entry", "s", TARVIK_APP_ID);
    // -1 leaves the time of expiry to the service.
    if (appended >= 0) appended = Bus().message_append(call, "i", -1);
    if (appended < 0) return false;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    const int called = Bus().call(m_bus, call, kCallTimeoutUs, &error, &reply);
    Bus().error_free(&error);
    if (called < 0) return false;
    Message ownedReply(reply);
    uint32_t id = 0;
    if (Bus().message_read(reply, "u", &id) < 0) return false;
    // Signals that came in during the call wait in sd-bus's queue until WaitForAnswers processes
    // them, so an early close still finds its id here.
    if (m_withActions) m_open[id] = listPath;
    return true;
}

void DesktopNotifier::WaitForAnswers() {
    while (m_bus && !m_open.empty()) {
        const int processed = Bus().process(m_bus, nullptr);
        if (processed < 0) return;
        // Waits only when process found nothing to do; a positive result means that more may be
        // queued already.
        if (processed == 0 && Bus().wait(m_bus, UINT64_MAX) < 0) return;
    }
}

int DesktopNotifier::OnActionInvoked(sd_bus_message* message, void* self, sd_bus_error*) {
    auto* notifier = static_cast<DesktopNotifier*>(self);
    uint32_t id = 0;
    const char* action = nullptr;
    if (Bus().message_read(message, "us", &id, &action) < 0) return 0;
    const auto found = notifier->m_open.find(id);
    // The signal can concern a notification of another program, whose id is not in the map.
    if (found == notifier->m_open.end() || std::strcmp(action, "default") != 0) return 0;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    Bus().call_method(notifier->m_bus, TARVIK_APP_ID, ApplicationObjectPath().c_str(), "org.freedesktop.Application",
                       "ActivateAction", &error, nullptr, "sava{sv}", "show-due", 1, "s", found->second.c_str(), 0);
    Bus().error_free(&error);
    // Some servers keep a notification after its action; it has done its work.
    Bus().call_method(notifier->m_bus, kService, kPath, kService, "CloseNotification", &error, nullptr, "u", id);
    Bus().error_free(&error);
    // The close signal that may follow finds no entry, and erasing by an absent id does nothing.
    notifier->m_open.erase(found);
    return 0;
}

int DesktopNotifier::OnServiceChanged(sd_bus_message*, void* self, sd_bus_error*) {
    static_cast<DesktopNotifier*>(self)->m_open.clear();
    return 0;
}

int DesktopNotifier::OnClosed(sd_bus_message* message, void* self, sd_bus_error*) {
    uint32_t id = 0;
    if (Bus().message_read(message, "u", &id) >= 0) static_cast<DesktopNotifier*>(self)->m_open.erase(id);
    return 0;
}
