# The Linux desktop's libraries beside SDL: fontconfig finds the fonts, and the splash window is
# shaped through the X shape extension directly.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(XSHAPE REQUIRED IMPORTED_TARGET x11 xext)
target_link_libraries(zentrix_platform PRIVATE PkgConfig::FONTCONFIG PkgConfig::XSHAPE)
