# Which library holds the USB chip code: the SDK core once its build is in the tree (it
# compiles every source under sdk/src/), else a local library of sdk/src/usb/ alone.
# Sets USBCHIP_CORE. Included by the USB chip tests, fuzz targets and benchmarks.
get_filename_component(_usbchip_root ${CMAKE_CURRENT_LIST_DIR}/../../.. ABSOLUTE)
if(TARGET vexa_sdk_core)
  set(USBCHIP_CORE vexa_sdk_core)
else()
  if(NOT TARGET usbchip_local_core)
    file(GLOB _usbchip_sources CONFIGURE_DEPENDS ${_usbchip_root}/sdk/src/usb/*.cpp)
    add_library(usbchip_local_core STATIC ${_usbchip_sources})
    target_include_directories(usbchip_local_core PUBLIC ${_usbchip_root}/sdk/src/usb)
    target_include_directories(usbchip_local_core PUBLIC $<TARGET_PROPERTY:trevka::usb0,INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(usbchip_local_core PUBLIC trevka::yuv PkgConfig::LIBJPEG Threads::Threads)
    set_target_properties(usbchip_local_core PROPERTIES AUTOMOC OFF AUTORCC OFF)
  endif()
  set(USBCHIP_CORE usbchip_local_core)
endif()
set(USBCHIP_SRC_DIR ${_usbchip_root}/sdk/src/usb)
