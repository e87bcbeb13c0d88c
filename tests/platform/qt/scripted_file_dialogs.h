// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// File dialogs answered from a script: each question takes the next answer, nothing means Cancel.
#include <deque>
#include <optional>
#include <string>

#include "platform/qt/file_dialogs.h"

class ScriptedFileDialogs : public platform::FileDialogService {
public:
    ScriptedFileDialogs() { platform::SetFileDialogService(this); }
    ~ScriptedFileDialogs() override { platform::SetFileDialogService(nullptr); }

    void Answer(std::optional<std::string> path) { m_answers.push_back(std::move(path)); }
    std::optional<std::string> AskOpenPath(const platform::FileFilter&) override { return Next(); }
    std::optional<std::string> AskSavePath(const platform::FileFilter&, const std::string& suggested) override {
        lastSuggestion = suggested;
        return Next();
    }
    std::optional<std::string> AskFolderPath(const std::string&) override { return Next(); }
    std::string lastSuggestion;

private:
    std::optional<std::string> Next() {
        if (m_answers.empty()) return std::nullopt;
        auto answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> m_answers;
};
