// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Points XDG_CONFIG_HOME at a fresh folder for one test, so that each starts without a profile.
#include <cstdlib>
#include <string>

#include "tests/support/temp_folder.h"

class ProfileFolder {
public:
    ProfileFolder() : m_saved(std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "") {
        setenv("XDG_CONFIG_HOME", m_dir.Path().c_str(), 1);
    }
    ~ProfileFolder() { setenv("XDG_CONFIG_HOME", m_saved.c_str(), 1); }
    std::string Profile() const { return m_dir.File("tarvik/TARVIK.INI"); }
    const TempFolder& Dir() const { return m_dir; }
    // Puts a hand-written profile in place.
    void Write(const std::string& bytes) const {
        std::filesystem::create_directories(m_dir.Path() / "tarvik");
        WriteBytes(Profile(), bytes);
    }

private:
    TempFolder m_dir;
    std::string m_saved;
};
