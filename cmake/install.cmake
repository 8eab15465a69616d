# Installs the libraries, the headers under include/qj_divo/, a CMake package (qj_divo::qj_divo,
# qj_divo::cairo, qj_divo::figure_files, qj_divo::csv, qj_divo::view, qj_divo::gtk where GTK 4 was
# found, qj_divo::qt where Qt 6 was found) and the pkg-config files qj_divo.pc, qj_divo-cairo.pc,
# qj_divo-figure-files.pc, qj_divo-csv.pc, qj_divo-view.pc, qj_divo-gtk.pc and qj_divo-qt.pc; with
# GTK 4 also the viewer qj_view.
include(CMakePackageConfigHelpers)

set(QJ_CORE_TARGETS qj_device qj_util qj_draw qj_divo)
# The installed libraries find each other where they lie, wherever the prefix is.
set_target_properties(${QJ_CORE_TARGETS} qj_cairo qj_figure_files qj_csv qj_view_logic PROPERTIES
                      INSTALL_RPATH "$ORIGIN")
install(TARGETS ${QJ_CORE_TARGETS} qj_library_headers EXPORT qj_divoTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS qj_cairo qj_figure_files EXPORT qj_divoCairoTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS qj_csv EXPORT qj_divoCsvTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The view logic the widgets share, with its qj_ headers.
install(TARGETS qj_view_logic EXPORT qj_divoViewTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/view/qj_divo/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qj_divo FILES_MATCHING PATTERN "qj_*.h")
# Only the header users include: the reader's parts and the tools' streaming reading stay inside.
install(FILES ${PROJECT_SOURCE_DIR}/csv/qj_divo/csv/qj_csv.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qj_divo/csv)
if(TARGET qj_qt)
    set_target_properties(qj_qt PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS qj_qt EXPORT qj_divoQtTargets
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
    # Only the device's own header: the ways of drawing behind it stay inside the library.
    install(FILES ${PROJECT_SOURCE_DIR}/qt/qj_divo/device/qt_device.h
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qj_divo/device)
    # The figure widget and its key translation.
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/qt/qj_divo/qt/
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qj_divo/qt FILES_MATCHING PATTERN "qj_*.h")
endif()
# The public headers: the qj_ ones, the device headers an application includes, and the few those
# include. The packaging test compiles every installed header on its own against the installed
# tree, so a header one of them needs cannot be left out; the rest stay inside the libraries (the
# cairo device keeps its parts behind a private struct).
set(QJ_PUBLIC_HEADER_PATTERNS
    PATTERN "qj_*.h"
    # The device core and the devices an application makes.
    PATTERN "device_context.h" PATTERN "loc.h" PATTERN "image.h" PATTERN "recording_device.h" PATTERN "null_device.h"
    PATTERN "cairo_device.h" PATTERN "cairo_output.h"
    # Included by those and by the chart's header.
    PATTERN "clip.h" PATTERN "line_device.h" PATTERN "line_geometry.h" PATTERN "normal_pen.h" PATTERN "chart_mapping.h")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/library/qj_divo/ ${PROJECT_SOURCE_DIR}/device/qj_divo/
                  ${PROJECT_SOURCE_DIR}/platform/qj_draw/qj_divo/ ${PROJECT_SOURCE_DIR}/platform/qj_util/qj_divo/
                  ${PROJECT_SOURCE_DIR}/cairo/qj_divo/ ${PROJECT_SOURCE_DIR}/files/qj_divo/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qj_divo FILES_MATCHING ${QJ_PUBLIC_HEADER_PATTERNS})

set(QJ_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/qj_divo)
install(EXPORT qj_divoTargets NAMESPACE qj_divo:: DESTINATION ${QJ_CMAKE_DIR})
install(EXPORT qj_divoCairoTargets NAMESPACE qj_divo:: DESTINATION ${QJ_CMAKE_DIR})
install(EXPORT qj_divoCsvTargets NAMESPACE qj_divo:: DESTINATION ${QJ_CMAKE_DIR})
install(EXPORT qj_divoViewTargets NAMESPACE qj_divo:: DESTINATION ${QJ_CMAKE_DIR})
set(QJ_PC_FILES qj_divo qj_divo-cairo qj_divo-figure-files qj_divo-csv qj_divo-view)
if(TARGET qj_gtk)
    set_target_properties(qj_gtk PROPERTIES INSTALL_RPATH "$ORIGIN")
    set_target_properties(qj_view PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
    install(TARGETS qj_gtk EXPORT qj_divoGtkTargets
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
    install(TARGETS qj_view RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/gtk/qj_divo/
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qj_divo FILES_MATCHING PATTERN "qj_*.h")
    install(EXPORT qj_divoGtkTargets NAMESPACE qj_divo:: DESTINATION ${QJ_CMAKE_DIR})
    list(APPEND QJ_PC_FILES qj_divo-gtk)
endif()
if(TARGET qj_qt)
    install(EXPORT qj_divoQtTargets NAMESPACE qj_divo:: DESTINATION ${QJ_CMAKE_DIR})
    list(APPEND QJ_PC_FILES qj_divo-qt)
endif()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/qj_divoConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/qj_divoConfig.cmake INSTALL_DESTINATION ${QJ_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/qj_divoConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qj_divoConfig.cmake ${PROJECT_BINARY_DIR}/qj_divoConfigVersion.cmake
        DESTINATION ${QJ_CMAKE_DIR})

# The .pc files find the prefix from their own place, so the package works wherever it is installed
# (cmake --install --prefix, DESTDIR, a moved tree). Absolute install directories stay as given.
file(RELATIVE_PATH QJ_PC_UP "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" QJ_PC_UP "${QJ_PC_UP}")
set(QJ_PC_PREFIX "\${pcfiledir}/${QJ_PC_UP}")
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(QJ_PC_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(QJ_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
foreach(pc ${QJ_PC_FILES})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

# make install builds this target alone: everything installed above and qj_plot, no test or example.
add_custom_target(qj_installed)
add_dependencies(qj_installed ${QJ_CORE_TARGETS} qj_cairo qj_figure_files qj_csv qj_view_logic qj_plot)
foreach(optional qj_qt qj_gtk qj_view)
    if(TARGET ${optional})
        add_dependencies(qj_installed ${optional})
    endif()
endforeach()
