// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A calendar date in 32 bits: year in bits 16-31, month in 8-15, day in 0-7; a part that is not
// set holds all ones. Dates order as plain unsigned integers, so unset parts sort last.
#include <cstdint>
#include <ctime>
#include <string>

using PackedDate = uint32_t;
constexpr PackedDate DATE_UNSET = 0xFFFFFFFF;

// No check: only the low 16 bits of the year and 8 bits of month and day are kept; -1 = not set.
PackedDate MakeDate(int month, int day, int year);
// The parts, with -1 for a part that is not set (month and day read as signed bytes).
int DateMonth(PackedDate date);
int DateDay(PackedDate date);
int16_t DateYear(PackedDate date);

bool IsLeapYear(unsigned year);
// 0 for a month outside 1-12 (so also for -1, not set).
int DaysInMonth(int month, unsigned year);
int DaysInMonthOf(PackedDate date);

// The local calendar day that holds the time point.
PackedDate DateFromTime(std::time_t time);
PackedDate Today();

// The fixed-width display text: "%2u/" month, "%02u/" day, "%04u" year; "  /" for an unset month
// or day, nothing for an unset year. 7 May 1994 is " 5/07/1994".
void FormatDate(PackedDate date, std::string& text);
// The longest such text: three parts of five digits and two slashes.
constexpr size_t kMaxDateText = 17;
// The same text written at out, which has room for kMaxDateText bytes; returns its end.
char* PutDate(PackedDate date, char* out);
