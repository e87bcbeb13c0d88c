// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk add: a new item, as Add Item makes it, with the fields the item form would take.
#include <optional>

#include "platform/core/message_box.h"
#include "platform/core/string_table.h"
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/option_values.h"
#include "tarvik/resources/command_ids.h"
#include "tarvik/resources/command_strings.h"

namespace {

constexpr std::string_view kHelp =
    "tvk add FILE [--task TEXT] [--note TEXT] [--date M/D/Y] [--priority P]\n"
    "  Adds an item as Add Item does: dated today and Important unless told otherwise, placed\n"
    "  where the profile's Auto Sort and sort key put it, refused when the list already shows\n"
    "  1000 items. The item form's limits hold: a task of at most 50 characters, a note of at\n"
    "  most 500 (a line break counts two); the date is checked as the date fields check it and\n"
    "  any part of it may be empty, as in 5//1994. P is urgent, important, optional or none.\n";

constexpr unsigned kTextTooLong = 61716;  // "Please enter no more than %1 characters."
constexpr size_t kMaxTask = 50, kMaxNote = 500;

struct NewFields {
    std::optional<std::string> task, note;
    std::optional<PackedDate> date;
    std::optional<int16_t> priority;
};

int16_t PriorityOption(const std::string& word) {
    if (word == "urgent") return PRIORITY_URGENT;
    if (word == "important") return PRIORITY_IMPORTANT;
    if (word == "optional") return PRIORITY_OPTIONAL;
    if (word == "none") return PRIORITY_NONE;
    throw UsageError("tvk add: --priority takes urgent, important, optional or none");
}

// A note keeps its line breaks as CR LF, as the form's note field does.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

bool FitsField(const std::string& option, const std::string& text, size_t limit) {
    if (text.size() <= limit) return true;
    SetFailureSubject("--" + option);
    platform::ShowMessageText(platform::FormatString(kTextTooLong, std::to_string(limit)), platform::MessageButtons::Ok,
                              platform::MessageIcon::Exclamation, kTextTooLong);
    return false;
}

// The fields as the form would accept them; empty after a refusal the program's message told.
std::optional<NewFields> ReadFields(const Arguments& args) {
    NewFields fields;
    if (auto task = args.Value("task")) fields.task = TextOption("add", "task", *task);
    if (auto note = args.Value("note")) fields.note = WithCrLf(TextOption("add", "note", *note));
    if (auto priority = args.Value("priority")) fields.priority = PriorityOption(*priority);
    if (auto date = args.Value("date")) {
        fields.date = DateOption("add", "date", *date);
        if (!fields.date) return std::nullopt;
    }
    if (fields.task && !FitsField("task", *fields.task, kMaxTask)) return std::nullopt;
    if (fields.note && !FitsField("note", *fields.note, kMaxNote)) return std::nullopt;
    return fields;
}

// Stores the fields into the current item; with auto sort on, a changed sort field moves the item
// to its place, as an edit in the item form does.
void Fill(CTarvikDoc& doc, const NewFields& fields) {
    CTarvikItem& item = *doc.GetCurrentItem();
    if (fields.task) item.m_strTask = *fields.task;
    if (fields.note) item.m_strNote = *fields.note;
    if (fields.date) item.m_date = *fields.date;
    if (fields.priority) item.SetPriority(*fields.priority);
    const bool sortFieldSet = (doc.GetSortKey() == SORT_BY_DATE && fields.date) ||
                              (doc.GetSortKey() == SORT_BY_PRIORITY && fields.priority) ||
                              (doc.GetSortKey() == SORT_BY_TASK && fields.task);
    if (doc.IsAutoSort() && sortFieldSet) doc.ResortCurrentItem();
}

int RunAdd(const Arguments& args) {
    tarvik::RegisterCommandStrings();
    const auto fields = ReadFields(args);
    if (!fields) return EXIT_STATUS_FAILURE;
    EditSession session(args);
    const std::string& path = args.Positional(0);
    if (!session.Open(path) || !session.Run(ID_EDIT_ADD_ITEM, "")) return EXIT_STATUS_FAILURE;
    Fill(session.Document(), *fields);
    return session.Save(path);
}

const CliCommand kAdd{"add", 40, kHelp, {{}, {"task", "note", "date", "priority"}, "FILE", 1}, RunAdd};
const CliCommandRegistration kRegistration(kAdd);

}  // namespace
