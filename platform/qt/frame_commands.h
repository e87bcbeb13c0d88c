// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The standard command and pane numbers that the platform's frame answers itself.
namespace platform::frame_cmd {

constexpr unsigned FileClose = 57602;
constexpr unsigned FileSave = 57603;
constexpr unsigned FileSaveAs = 57604;
constexpr unsigned FileMruFirst = 57616;  // to FileMruFirst + 3
constexpr bool IsRecentFileCommand(unsigned id) { return id >= FileMruFirst && id < FileMruFirst + 4; }
constexpr unsigned WindowNew = 57648;
constexpr unsigned WindowArrange = 57649;
constexpr unsigned WindowCascade = 57650;
constexpr unsigned WindowTileHorz = 57651;
constexpr unsigned AppExit = 57665;
constexpr unsigned ViewToolbar = 59392;
constexpr unsigned ViewStatusBar = 59393;

constexpr unsigned IndicatorCaps = 59137;
constexpr unsigned IndicatorNum = 59138;
constexpr unsigned IndicatorScrl = 59139;

// Texts of the message pane.
constexpr unsigned IdleMessage = 57345;
constexpr unsigned ContextHelpMessage = 57346;
constexpr unsigned WindowListPrompt = 61215;  // the prompt of each window in the Window menu

}  // namespace platform::frame_cmd
