// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What a print job tells the view that prints it: the page being printed and the page count.
namespace platform {

struct PrintInfo {
    int m_nCurPage = 1;
    bool m_bPreview = false;

    void SetMaxPage(int pages) { m_nMaxPage = pages; }
    int GetMaxPage() const { return m_nMaxPage; }

private:
    int m_nMaxPage = 0;
};

}  // namespace platform
