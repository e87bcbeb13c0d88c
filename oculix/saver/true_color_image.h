// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The saver's surface as an image in the pixel format of a TrueColor window, whatever its depth
// (16, 24 or 30 bits), for XPutImage.
#include <X11/Xlib.h>

#include <memory>
#include <vector>

#include "oculix/engine/surface.h"

namespace oculix {

class TrueColorImage {
public:
    // Nothing when the visual is not TrueColor. The surface must outlive the image.
    static std::unique_ptr<TrueColorImage> Create(Display* display, Visual* visual, int depth, Surface& surface);
    ~TrueColorImage();
    TrueColorImage(const TrueColorImage&) = delete;
    TrueColorImage& operator=(const TrueColorImage&) = delete;

    // Brings the rectangle of the surface into the window's format; the image is then ready for it.
    XImage* Convert(const Rect& area);

private:
    TrueColorImage(XImage* image, Surface& surface, const Visual& visual, bool sharesPixels);

    XImage* m_image;
    Surface& m_surface;
    bool m_sharesPixels;  // the window's format is the surface's own: nothing to convert
    std::vector<char> m_pixels;
    // Each 8-bit channel value scaled and shifted into place.
    unsigned long m_red[256], m_green[256], m_blue[256];
};

}  // namespace oculix
