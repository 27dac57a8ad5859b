# Every dependency comes from Debian packages (scripts/setup-deps).
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network SerialPort OpenGL Test Svg)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
# The GLU tessellator triangulates the outlines of the 3D text item's glyphs.
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(PkgConfig REQUIRED)

pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
pkg_check_modules(OPENH264 REQUIRED IMPORTED_TARGET openh264)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)

# libyuv and libusb 0.1 ship no usable pkg-config data on every release: find them by hand.
find_path(LIBYUV_INCLUDE_DIR libyuv.h REQUIRED)
find_library(LIBYUV_LIBRARY yuv REQUIRED)
add_library(trevka::yuv UNKNOWN IMPORTED)
set_target_properties(trevka::yuv PROPERTIES IMPORTED_LOCATION ${LIBYUV_LIBRARY}
                      INTERFACE_INCLUDE_DIRECTORIES ${LIBYUV_INCLUDE_DIR})

find_path(LIBUSB0_INCLUDE_DIR usb.h REQUIRED)
find_library(LIBUSB0_LIBRARY usb REQUIRED)
add_library(trevka::usb0 UNKNOWN IMPORTED)
set_target_properties(trevka::usb0 PROPERTIES IMPORTED_LOCATION ${LIBUSB0_LIBRARY}
                      INTERFACE_INCLUDE_DIRECTORIES ${LIBUSB0_INCLUDE_DIR})

find_package(GTest REQUIRED)
find_package(benchmark QUIET)
