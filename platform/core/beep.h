// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The warning beep, behind a service so that tests can count beeps instead of hearing them.
namespace platform {

class BeepService {
public:
    virtual ~BeepService() = default;
    virtual void Beep() = 0;
};

// Without an installed service a beep is silent.
void SetBeepService(BeepService* service);
void MessageBeep();

class CountingBeeps : public BeepService {
public:
    CountingBeeps();   // installs itself
    ~CountingBeeps() override;  // restores the previous service
    void Beep() override { ++m_count; }
    int Count() const { return m_count; }

private:
    int m_count = 0;
    BeepService* m_previous;
};

}  // namespace platform
