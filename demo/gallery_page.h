// The gallery's index page.
#pragma once

#include <string>

#include "gallery.h"

// The HTML page that shows every picture as PNG, with links to its SVG and PDF files.
std::string GalleryPage(const std::vector<GalleryChart> &charts);
