// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/resources/saver_strings.h"

#include "platform/core/string_table.h"

namespace oculix {
namespace {

// Holds the saver's texts by number and hands them to the platform's string table in one call. The
// numbers are fixed by their users: SPEED_LEVELS names its levels by 401 to 405, and 501 to 509
// must spell the values of EYE_COUNTS in the same order, so 504 reads "8" like index 3. Some
// entries are not display text: 1001 is the profile's file name and 1007 its section, so rewording
// them changes where settings are looked up.
const platform::StringResource SAVER_STRINGS[] = {
    {400, "Speed"},
    {401, "Slowest"},
    {402, "Slow"},
    {403, "Medium"},
    {404, "Fast"},
    {405, "Fastest"},
    {500, "NumOculix"},
    {501, "1"},
    {502, "3"},
    {503, "5"},
    {504, "8"},
    {505, "10"},
    {506, "15"},
    {507, "20"},
    {508, "25"},
    {509, "50"},
    {750, "Blinking"},
    {1000, "PWProtected"},
    {1001, "control.ini"},
    {1002, "ScreenSaver"},
    {1003, "Password"},
    {1004, "The values for New Password and Retype New Password do not match.\n\nTry again."},
    {1005, "Change Password"},
    {1006, "The value for Old Password is not correct.\n\nCheck your screen-saver password, and then try again."},
    {1007, "ScreenSaver.OCULIX"},
    {1008, "Not enough memory to start Help.\n\nQuit one or more applications to increase available memory, "
           "and then try again."},
    {1009, "control.hlp"},
    {1010, "The new password could not be saved in %1.\n\nCheck that your settings folder can be written, and then "
           "try again."},
    {1011, "The new password could not be saved, because the settings file %1 is larger than 1 MiB.\n\nMake the "
           "file smaller or move it aside, and then try again."},
};

}  // namespace

// The table has static storage, so its entries outlive this call, whether or not the string table
// copies them.
void RegisterSaverStrings() { platform::RegisterStrings(SAVER_STRINGS); }

}  // namespace oculix
