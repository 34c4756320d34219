// The window icon, from pixels compiled into the program: setting it costs
// neither an icon-theme lookup nor an image decoder at start.
#pragma once

#include <QIcon>

#include <cstdint>
#include <span>

// One square size of the icon, unpremultiplied ARGB, row by row.
struct IconPixels {
    int size;
    const std::uint32_t* argb;
};

// Every size built in, smallest first.
std::span<const IconPixels> EmbeddedIcons();

QIcon WindowIcon();
