// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/recording_dc.h"

namespace platform {

// Notes drawing and state calls as RecordedCall entries and answers queries from tables a test can
// change. State setters such as SelectFont record first, then let DeviceContext change the state
// and return its answer. Coordinates are recorded as the caller passed them, before any mapping,
// whereas the clip is held in device coordinates. Queries such as GetTextExtent leave no record.
std::string RecordedCall::ToString() const {
    std::string out = name + "(";
    for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + std::to_string(args[i]);
    // The comma depends on args being present: {3, 4} with "ab" prints as TextOut(3, 4, "ab"), and
    // an empty text prints no quotes at all.
    if (!text.empty()) out += (args.empty() ? "\"" : ", \"") + text + "\"";
    return out + ")";
}

RecordingDC::RecordingDC()
    : m_metrics{16, 13, 3, 0, 0, 8, 8},
      m_caps{{DeviceCap::HorzRes, 640}, {DeviceCap::VertRes, 480}, {DeviceCap::HorzSize, 169},
             {DeviceCap::VertSize, 127}, {DeviceCap::LogPixelsX, 96}, {DeviceCap::LogPixelsY, 96},
             {DeviceCap::AspectX, 36}, {DeviceCap::AspectY, 36}, {DeviceCap::AspectXY, 51}},
      m_sysColors{{SysColor::Window, Rgb(255, 255, 255)}, {SysColor::WindowText, Rgb(0, 0, 0)},
                  {SysColor::Highlight, Rgb(0, 0, 128)}, {SysColor::HighlightText, Rgb(255, 255, 255)},
                  {SysColor::ButtonFace, Rgb(192, 192, 192)}, {SysColor::ButtonText, Rgb(0, 0, 0)},
                  {SysColor::ButtonShadow, Rgb(128, 128, 128)}, {SysColor::ButtonHighlight, Rgb(255, 255, 255)},
                  {SysColor::GrayText, Rgb(128, 128, 128)}, {SysColor::WindowFrame, Rgb(0, 0, 0)},
                  {SysColor::AppWorkspace, Rgb(192, 192, 192)}} {}

// Copies the matching calls in the order they were made; the name has to match exactly.
std::vector<RecordedCall> RecordingDC::Calls(const std::string& name) const {
    std::vector<RecordedCall> out;
    for (const auto& call : m_calls)
        if (call.name == name) out.push_back(call);
    return out;
}

void RecordingDC::Record(std::string name, std::vector<int> args, std::string text) {
    m_calls.push_back({std::move(name), std::move(args), std::move(text)});
}

// Fixes the argument order for rectangle calls: left, top, right, bottom, then the extras, such as
// a brush's colour and hollow flag.
std::vector<int> RecordingDC::Args(const Rect& r, std::initializer_list<int> more) {
    std::vector<int> args{r.left, r.top, r.right, r.bottom};
    args.insert(args.end(), more);
    return args;
}

void RecordingDC::TextOut(int x, int y, std::string_view text) { Record("TextOut", {x, y}, std::string(text)); }

int RecordingDC::DrawText(std::string_view text, Rect& rect, unsigned format) {
    // Recorded before the base runs, because rect is passed on by non-const reference and could be
    // changed there; the record holds the rectangle as it came in.
    Record("DrawText", Args(rect, {static_cast<int>(format)}), std::string(text));
    return DeviceContext::DrawText(text, rect, format);
}

void RecordingDC::FillRect(const Rect& rect, const Brush& brush) {
    Record("FillRect", Args(rect, {static_cast<int>(brush.color), brush.hollow}));
}

void RecordingDC::FrameRect(const Rect& rect, const Brush& brush) {
    Record("FrameRect", Args(rect, {static_cast<int>(brush.color), brush.hollow}));
}

void RecordingDC::Rectangle(const Rect& rect) { Record("Rectangle", Args(rect)); }
void RecordingDC::Ellipse(const Rect& rect) { Record("Ellipse", Args(rect)); }

Point RecordingDC::MoveTo(Point p) {
    Record("MoveTo", {p.x, p.y});
    return DeviceContext::MoveTo(p);
}

void RecordingDC::LineTo(Point p) {
    Record("LineTo", {p.x, p.y});
    // Moves the current position through the base class by name, so a line adds no "MoveTo" record
    // of its own.
    DeviceContext::MoveTo(p);
}

Rect RecordingDC::GetClipBox() const {
    // Until a clip is set, the box follows the resolution caps as they are at the time of the
    // call, so SetDeviceCap changes it too.
    const Rect device = m_clipDevice.value_or(
        Rect{0, 0, GetDeviceCaps(DeviceCap::HorzRes), GetDeviceCaps(DeviceCap::VertRes)});
    return DPtoLP(device);
}

void RecordingDC::IntersectClipRect(const Rect& rect) {
    Record("IntersectClipRect", Args(rect));
    // Intersecting in device coordinates keeps the clip in place when the viewport origin moves
    // later. Where both coordinate systems coincide, a rectangle from 600 to 700 across is cut to
    // 600 to 640 on the default device.
    m_clipDevice = LPtoDP(GetClipBox()).Intersected(LPtoDP(rect));
}

Point RecordingDC::SetViewportOrg(Point origin) {
    Record("SetViewportOrg", {origin.x, origin.y});
    return DeviceContext::SetViewportOrg(origin);
}

TextMetrics RecordingDC::GetTextMetrics() const {
    // Looks up the selected font's face; a face without metrics of its own gets the general ones.
    const auto it = m_faceMetrics.find(GetFont().face);
    return it == m_faceMetrics.end() ? m_metrics : it->second;
}

Size RecordingDC::GetTextExtent(std::string_view text) const {
    const TextMetrics tm = GetTextMetrics();
    // Counts bytes, not characters: "abc" is 24 by 16 with the default metrics, and a two-byte
    // UTF-8 letter is as wide as two ASCII ones.
    return {static_cast<int>(text.size()) * tm.aveCharWidth, tm.height};
}

int RecordingDC::GetDeviceCaps(DeviceCap cap) const {
    const auto it = m_caps.find(cap);
    // A capability that was never given a value reads as 0.
    return it == m_caps.end() ? 0 : it->second;
}

ColorRef RecordingDC::GetSysColor(SysColor color) const {
    const auto it = m_sysColors.find(color);
    return it == m_sysColors.end() ? 0 : it->second;
}

FontDesc RecordingDC::SelectFont(const FontDesc& font) {
    // The face name goes into the text field, since args holds only integers. Selecting the former
    // font again adds another record.
    Record("SelectFont", {font.height, font.weight, font.italic, static_cast<int>(font.pitch)}, font.face);
    return DeviceContext::SelectFont(font);
}

Pen RecordingDC::SelectPen(const Pen& pen) {
    Record("SelectPen", {static_cast<int>(pen.style), pen.width, static_cast<int>(pen.color)});
    return DeviceContext::SelectPen(pen);
}

Brush RecordingDC::SelectBrush(const Brush& brush) {
    Record("SelectBrush", {static_cast<int>(brush.color), brush.hollow});
    return DeviceContext::SelectBrush(brush);
}

ColorRef RecordingDC::SetTextColor(ColorRef color) {
    Record("SetTextColor", {static_cast<int>(color)});
    return DeviceContext::SetTextColor(color);
}

ColorRef RecordingDC::SetBkColor(ColorRef color) {
    Record("SetBkColor", {static_cast<int>(color)});
    return DeviceContext::SetBkColor(color);
}

BkMode RecordingDC::SetBkMode(BkMode mode) {
    Record("SetBkMode", {static_cast<int>(mode)});
    return DeviceContext::SetBkMode(mode);
}

}  // namespace platform
