#pragma once

#include <QIcon>

namespace rivantix {

// The application id: the base name of the desktop entry, of the AppStream metainfo and of the
// icon in the icon theme.
inline constexpr const char* kApplicationId = "example.vestrano.Rivantix";

// Sets the application's name, version and desktop file name. Runs before any application object
// exists, so that the command line's --version sees them.
void DescribeApplication();

// The window icon: the icon theme's icon of the application id where the program is installed,
// else the icon built into the program.
QIcon ApplicationIcon();

}  // namespace rivantix
