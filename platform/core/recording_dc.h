// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A device context for tests: records every call with its arguments and answers with fixed,
// configurable metrics (by default every character 8 wide and 16 high).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/device_context.h"

namespace platform {

// Declares a device context that draws nothing and keeps a log of what it was asked to draw. A
// test sets metrics, caps or colours first, hands the object to drawing code and then compares the
// log from Calls. The setters for these answers are not logged. The log grows until ClearCalls
// empties it.
struct RecordedCall {
    std::string name;       // "TextOut", "DrawText", "FillRect", ...
    std::vector<int> args;  // coordinates first, then flags or colours
    std::string text;       // drawn text or font face
    std::string ToString() const;
    // Compares name, args and text together, so whole lists of calls can be compared with ==.
    friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

class RecordingDC : public DeviceContext {
public:
    RecordingDC();

    // Applies to faces that have no entry from SetFaceMetrics; those with one keep theirs.
    void SetTextMetrics(const TextMetrics& metrics) { m_metrics = metrics; }
    void SetFaceMetrics(const std::string& face, const TextMetrics& metrics) { m_faceMetrics[face] = metrics; }
    void SetDeviceCap(DeviceCap cap, int value) { m_caps[cap] = value; }
    // Replaces the clip outright, in device coordinates, so it can also widen what
    // IntersectClipRect has narrowed.
    void SetClipBoxDevice(const Rect& deviceRect) { m_clipDevice = deviceRect; }
    void SetPrinting(bool printing) { m_printing = printing; }
    void SetSysColorValue(SysColor color, ColorRef value) { m_sysColors[color] = value; }

    // Refers to the live log: later drawing appends to it and ClearCalls empties it. The overload
    // with a name returns a copy that stays as it is.
    const std::vector<RecordedCall>& Calls() const { return m_calls; }
    std::vector<RecordedCall> Calls(const std::string& name) const;
    // Drops only the log; metrics, clip and selected objects stay as they were.
    void ClearCalls() { m_calls.clear(); }

    void TextOut(int x, int y, std::string_view text) override;
    int DrawText(std::string_view text, Rect& rect, unsigned format) override;
    void FillRect(const Rect& rect, const Brush& brush) override;
    void FrameRect(const Rect& rect, const Brush& brush) override;
    void Rectangle(const Rect& rect) override;
    void Ellipse(const Rect& rect) override;
    Point MoveTo(Point p) override;
    void LineTo(Point p) override;
    Rect GetClipBox() const override;
    void IntersectClipRect(const Rect& rect) override;
    Point SetViewportOrg(Point origin) override;
    TextMetrics GetTextMetrics() const override;
    Size GetTextExtent(std::string_view text) const override;
    int GetDeviceCaps(DeviceCap cap) const override;
    ColorRef GetSysColor(SysColor color) const override;
    bool IsPrinting() const override { return m_printing; }
    FontDesc SelectFont(const FontDesc& font) override;
    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    ColorRef SetTextColor(ColorRef color) override;
    ColorRef SetBkColor(ColorRef color) override;
    BkMode SetBkMode(BkMode mode) override;

protected:
    // Left empty, so this step neither draws nor records; DrawText itself notes the text,
    // rectangle and flags.
    void DrawTextLayout(const TextLayout&, const Rect&, unsigned) override {}

private:
    void Record(std::string name, std::vector<int> args, std::string text = {});
    static std::vector<int> Args(const Rect& r, std::initializer_list<int> more = {});

    std::vector<RecordedCall> m_calls;
    TextMetrics m_metrics;
    std::map<std::string, TextMetrics> m_faceMetrics;
    std::map<DeviceCap, int> m_caps;
    std::map<SysColor, ColorRef> m_sysColors;
    std::optional<Rect> m_clipDevice;  // the whole device until set
    // Changed only by SetPrinting; no drawing call affects it.
    bool m_printing = false;
};

}  // namespace platform
