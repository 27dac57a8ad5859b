/* The shared library VEXADISPLAYSDKWRRAPER is the whole SDK core linked with libusb 0.1;
 * its exports are defined in the core (Exports.cpp). This unit gives the library target a
 * source of its own. */
typedef int vexa_library_entry_unused;
