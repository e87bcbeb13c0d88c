// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// tvk's client of the desktop's notification service on the session bus (sd-bus, so that tvk
// needs no toolkit). Without a bus or a service it shows nothing, quietly.
#include "tarvik/model/reminder_text.h"

#include <systemd/sd-bus.h>

#include <cstdint>
#include <map>
#include <string>

class DesktopNotifier {
public:
    // Connects to the session bus; asks for the service's answers when withActions is set.
    explicit DesktopNotifier(bool withActions);
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // True when the service took the notification.
    bool Notify(const ReminderText& text, const std::string& listPath);
    // Until every notification sent is closed, or the service is gone: a click on one asks
    // Tarvik, started by the bus when it is not running, to show its list's first due item.
    void WaitForAnswers();

private:
    static int OnActionInvoked(sd_bus_message* message, void* self, sd_bus_error*);
    static int OnClosed(sd_bus_message* message, void* self, sd_bus_error*);
    static int OnServiceChanged(sd_bus_message* message, void* self, sd_bus_error*);

    sd_bus* m_bus = nullptr;
    bool m_withActions;
    bool m_markup = false;  // the service reads markup in the body
    std::map<uint32_t, std::string> m_open;  // notification id -> its list
};
