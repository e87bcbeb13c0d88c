// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/text_layout.h"

#include <algorithm>

#include "platform/core/device_context.h"

namespace platform {
namespace {

// Turns a text, a rectangle and format flags into positioned runs and underlines, without drawing
// anything. LayoutText first strips the ampersands, then cuts the result into spans, one per line,
// and last has LineMaker measure and place the runs of each span. Spans, run starts and underline
// indices all count bytes of the same stripped text, which is how an underline finds its run.
struct Prepared {
    std::string text;
    std::vector<size_t> underlined;  // indices into text
};

// "&x" underlines x, "&&" is one "&", a final "&" is dropped.
Prepared StripPrefixes(std::string_view text, bool noPrefix) {
    if (noPrefix) return {std::string(text), {}};
    Prepared out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out.text += text[i];
            continue;
        }
        if (++i == text.size()) break;
        // Noted before the character is appended, so the index is that of the character itself:
        // "E&xit" gives "Exit" and index 1.
        if (text[i] != '&') out.underlined.push_back(out.text.size());
        out.text += text[i];
    }
    return out;
}

// Holds references to the prepared text and the measure, so both must outlive it.
class LineMaker {
public:
    LineMaker(const Prepared& prepared, unsigned format, const TextMeasure& measure)
        : m_s(prepared.text), m_format(format), m_measure(measure),
          m_tabWidth(std::max(1, 8 * measure.aveCharWidth)) {}

    // The runs of text [begin, end) starting at x, with the start index of each run.
    std::vector<TextRun> Runs(size_t begin, size_t end, int x, std::vector<size_t>* starts = nullptr) const {
        std::vector<TextRun> runs;
        int offset = 0;
        size_t runStart = begin;
        // Goes one step past the last character, so that the end of the span closes the last run
        // just as a tab does.
        for (size_t i = begin; i <= end; ++i) {
            const bool tab = i < end && m_s[i] == '\t' && (m_format & dt::EXPANDTABS);
            if (i < end && !tab) continue;
            if (i > runStart) {
                std::string piece = m_s.substr(runStart, i - runStart);
                const int w = m_measure.width(piece);
                runs.push_back({std::move(piece), x + offset});
                if (starts) starts->push_back(runStart);
                offset += w;
            }
            // Moves on to the next stop even from exactly on one: with stops 48 apart, 50 and 48
            // both go to 96. Offsets count from the start of the line, not from x.
            if (tab) offset = (offset / m_tabWidth + 1) * m_tabWidth;
            runStart = i + 1;
        }
        // Kept apart from the runs because a trailing tab widens the line without making a run.
        m_lastWidth = offset;
        return runs;
    }

    int Width(size_t begin, size_t end) const {
        Runs(begin, end, 0);
        return m_lastWidth;
    }

    // Greedy breaking at blanks; a word wider than the rectangle keeps a line of its own.
    void BreakParagraph(size_t begin, size_t end, int maxWidth, std::vector<std::pair<size_t, size_t>>& lines) const {
        size_t pos = begin;
        while (true) {
            size_t fitEnd = pos;
            for (size_t i = pos; i < end;) {
                size_t j = i;
                while (j < end && m_s[j] == ' ') ++j;
                while (j < end && m_s[j] != ' ') ++j;
                // The first word is taken unmeasured, so each pass moves forward even when that
                // word is too wide. At 10 per character and a width of 60, "aa bbb cc" breaks
                // after "aa bbb", which fits exactly.
                if (fitEnd != pos && Width(pos, j) > maxWidth) break;
                fitEnd = i = j;
            }
            size_t lineEnd = fitEnd;
            while (lineEnd > pos && m_s[lineEnd - 1] == ' ') --lineEnd;
            // An empty or all-blank paragraph still adds one empty line here, so blank lines keep
            // their height.
            lines.emplace_back(pos, lineEnd);
            pos = fitEnd;
            while (pos < end && m_s[pos] == ' ') ++pos;
            if (pos >= end) return;
        }
    }

private:
    const std::string& m_s;
    unsigned m_format;
    const TextMeasure& m_measure;
    int m_tabWidth;
    mutable int m_lastWidth = 0;
};

}  // namespace

TextLayout LayoutText(std::string_view text, const Rect& rect, unsigned format, const TextMeasure& measure) {
    const Prepared prepared = StripPrefixes(text, format & dt::NOPREFIX);
    const std::string& s = prepared.text;
    const LineMaker maker(prepared, format, measure);

    std::vector<std::pair<size_t, size_t>> spans;
    if (format & dt::SINGLELINE) {
        spans.emplace_back(0, s.size());
    } else {
        for (size_t begin = 0;;) {
            size_t end = s.find_first_of("\r\n", begin);
            const size_t stop = end == std::string::npos ? s.size() : end;
            if (format & dt::WORDBREAK)
                maker.BreakParagraph(begin, stop, rect.Width(), spans);
            else
                spans.emplace_back(begin, stop);
            if (end == std::string::npos) break;
            // A CR LF pair is one break, a lone CR or LF is one too. A text that ends in a break
            // gets a last, empty line.
            begin = end + (s.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
    }

    TextLayout layout;
    int y = rect.top;
    if (format & dt::SINGLELINE) {
        if (format & dt::VCENTER) y = rect.top + (rect.Height() - measure.lineHeight) / 2;
        else if (format & dt::BOTTOM) y = rect.bottom - measure.lineHeight;
    }
    int widest = 0;
    for (const auto& [begin, end] : spans) {
        const int width = maker.Width(begin, end);
        widest = std::max(widest, width);
        int x = rect.left;
        if (format & dt::CENTER) x = rect.left + (rect.Width() - width) / 2;
        else if (format & dt::RIGHT) x = rect.right - width;

        TextLine line;
        line.y = y;
        std::vector<size_t> starts;
        line.runs = maker.Runs(begin, end, x, &starts);
        for (size_t index : prepared.underlined) {
            for (size_t r = 0; r < line.runs.size(); ++r) {
                const auto& run = line.runs[r];
                // Passes over characters that belong to another line or run, or that were dropped
                // at a line break.
                if (index < starts[r] || index >= starts[r] + run.text.size()) continue;
                const size_t at = index - starts[r];
                // The underline starts after the width of the text before it in the run, and is as
                // wide as its one character.
                line.underlines.push_back({run.x + measure.width(std::string_view(run.text).substr(0, at)),
                                           measure.width(std::string_view(run.text).substr(at, 1))});
            }
        }
        layout.lines.push_back(std::move(line));
        y += measure.lineHeight;
    }
    layout.height = static_cast<int>(layout.lines.size()) * measure.lineHeight;
    layout.bounds = {rect.left, rect.top, rect.left + widest, rect.top + layout.height};
    return layout;
}

}  // namespace platform
