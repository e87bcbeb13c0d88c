#pragma once
// The application's settings that documents read when they are created or opened.
#include <cstdint>

struct TarvikAppSettings {
    int16_t m_bConfirmDelete = 1;
    int16_t m_bAutoSort = 0;
    int16_t m_nDefSortKey = 0;
};

TarvikAppSettings& AppSettings();
