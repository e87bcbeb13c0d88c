// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The one message box for a failure caught by a command, a view or a dialog.
#include <exception>
#include <string_view>

// Shows a title and a text chosen by the failure's kind and cause (std::bad_alloc is the memory
// failure); nothing for a refused data exchange or a cause of none. nTitleID and nTextID stand
// only for a failure of none of the known kinds; 0 picks the general ones. Never throws.
void ReportException(const std::exception& e, std::string_view context = {}, unsigned nTitleID = 0,
                     unsigned nTextID = 0) noexcept;
// The same for whatever was caught, including objects of no exception class.
void ReportException(std::exception_ptr e, std::string_view context = {}, unsigned nTitleID = 0,
                     unsigned nTextID = 0) noexcept;
